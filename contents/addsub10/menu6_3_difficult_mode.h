#pragma once
// Level 3 of "Menu6_3ContentsScene", the more-or-fewer question: two kinds of things with
// their counts, then "どっちが なん こおおい" (which is more, by how many) or "...すくない"
// (which is fewer). The child taps one of the two things ("LeftButton" the first,
// "RightButton" the second: they act at once, without the press animation) and types the
// difference with one key, then checks.
//
// Mode object: child 0 the check button; child 1: child 0 holds the question text at its
// child 0, child 1 holds the counter text at its child 0 and the picture at its child 2;
// child 2 the keypad; child 3: child 0 and child 1 the two things (each an opacity group
// with its name at child 0), child 2 the answer box (the typed number at child 0, the
// difference label at child 2); child 4 "DifficultNextButton".
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contents/common/answer_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

// The seven question templates, one per pair-table row.
std::span<const std::string_view> MoreOrFewerStories();

class CMenu6_3ContentsSceneDifficultMode final : public CAnswerMode {
public:
    CMenu6_3ContentsSceneDifficultMode();

    // Picture and counter-word columns of object-table rows 0..6, the templates and the
    // pair table ([row][0] the first thing, [row][1] the second), built when the level starts.
    std::vector<std::string> strImageNameList;
    std::vector<std::string> strTaniNameList;
    std::vector<std::string> strReibunList;
    std::vector<std::array<std::string, 2>> strObjectNameList;

    int m_nMondaiNumber = 0;  // the row of the current question, never the same twice in a row
    int m_nSelectNumber = 0;  // the chosen thing: -1 none, 0 the first, 1 the second
    bool m_bLeft = true;      // true: asks which is more (the first thing); false: which is fewer

    void CrateQuestion() override;
    bool CheckAnswer() override;
    bool HandleNamedButton(eng::GameObject& button) override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // "おおい" or "すくない", as the current question asks.
    std::string_view AskedWord() const;

protected:
    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;
    bool RefuseCheck() override;       // nothing chosen: a warning and a shake
    void ClearWrongEntry() override {} // a wrong check keeps the number and the choice

private:
    // Thing `chosen` (0 or 1) at full size and opacity, the other one shrunk and faded.
    void Highlight(int chosen);
    void Dim(int item);
    eng::GameObject* Item(int index);
};

class CMenu6_3ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu6_3ContentsSceneDifficultModeButton> {
public:
    CMenu6_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}

protected:
    // Choosing a thing acts at the press itself.
    bool ActsAtPress() const override;
};

} // namespace sansu
