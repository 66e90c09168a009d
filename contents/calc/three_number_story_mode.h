#pragma once
// Three-number word problems, level 4 ("ぶんしょう") of 10_1, 10_2 and 10_3: a story with
// three numbers and a picture of the thing it is about. The child types the result with
// one key press; the written equation stays hidden until the hint shows it.
//
// Mode object:
//   child 0      free (the scene puts the check button there)
//   child 1.0.0  the story's text (renders the colour tags of the templates)
//   child 1.0.1  the story's picture (an Image)
//   child 2      the keypad (keys "0" to "9")
//   child 3      the equation: 3.0 "AnswerText" (child 0 the entry, child 1 a counter row
//                of 20), 3.1 "LeftText", 3.2 "CenterText", 3.3 "RightText" (child 0 the
//                number, child 1 a counter row of 9), 3.4 to 3.6 the signs; in 10_3 3.4
//                and 3.5 are the operator texts (a Text on the object itself)
//   child 4      "Difficult1NextButton"
// 3.1 to 3.6 are hidden while the question is open, so only the answer box shows. The
// hint's counters show the story's picture.
//
// Seven stories per content, one per thing of the object table's first seven rows; in
// 10_3 each story has its fixed pattern (bLeftPlusList). The story never repeats the
// previous one, nor L the previous L.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contents/calc/three_number_draws.h"
#include "contents/common/answer_mode.h"

namespace sansu {

inline constexpr int kThreeNumberStories = 7;
inline constexpr int kStoryCounterImages = 9;
inline constexpr int kStoryAnswerCounterImages = 20;

// The box names of the story's equation in child order; also the read-aloud names.
inline constexpr std::string_view kStoryBoxNames[] = {"AnswerText", "LeftText", "CenterText", "RightText"};

class CThreeNumberStoryMode : public CAnswerMode {
public:
    // Built when the level starts, dropped when the level menu comes back.
    std::vector<std::string> strImageNameList; // picture of each story
    std::vector<std::string> strReibunList;    // the story templates
    std::vector<bool> bLeftPlusList;           // 10_3: each story's pattern (true = L ＋ C － R)
    int m_nCenterNumber = 0;                   // C, the second number
    int m_nMondaiNumber = -1;                  // the story of the current question (0 to 6)

    void CrateQuestion() override;
    std::span<const std::string_view> ReadAloudBoxNames() const override { return kStoryBoxNames; }
    void DeclareContract(eng::SceneContract& contract) const override;

    ThreeNumberKind Kind() const { return m_Kind; }
    // The pattern of the current story (10_3; true in the other contents).
    bool StoryLeftPlus() const;
    // The question text of the current story with its numbers.
    std::string StoryText() const;

protected:
    // `stories`: the content's seven templates; `patterns`: 10_3's seven patterns (empty
    // in the other contents).
    CThreeNumberStoryMode(ThreeNumberKind kind, std::span<const std::string_view> stories,
                          std::span<const bool> patterns);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;

private:
    void ShowEquation(bool shown);

    ThreeNumberKind m_Kind;
    std::span<const std::string_view> m_Stories;
    std::span<const bool> m_Patterns;
};

} // namespace sansu
