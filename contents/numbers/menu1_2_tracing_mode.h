#pragma once
// The digit tracing "Menu1_2ContentsScene": ten levels served by one mode on "EasyMode".
// Level n (1 to 9) practises the digit n, level 10 the digit 0. The mode shows the digit,
// its reading and a row of that many pictures, and puts the digit's template under its
// holder; the star "TouchStar" (CMenu1_2ContentsSceneEasyModeButton) does the tracing.
//
// Parts below the mode object, by child index:
//   #0/#0/#0  the digit text          #0/#0/#1  the reading text
//   #0/#1/#0 ... #0/#1/#8  the picture row (image i shown when i < digit)
//   #1        the holder of the digit template
#include <array>
#include <string>

#include "engine/core/component.h"
#include "frame/exercise_mode.h"

namespace eng {
class GameObject;
} // namespace eng

namespace sansu {

class CMenu1_2ContentsSceneEasyMode final : public eng::Component, public IExerciseMode {
public:
    static constexpr int kDigitCount = 10; // one level per digit
    static constexpr int kPictureCount = 9;

    CMenu1_2ContentsSceneEasyMode();

    // Level 1 to 10: the level's stars, the explanation background, then the digit.
    using IExerciseMode::StartMode;
    void StartMode(int nNumber) override;
    // Nothing to drop: the background goes on behind the level menu, and the next start
    // replaces the template.
    void DestoryObject() override {}

    void SetQuestion();
    void CrateQuestion();

    // The digit of the level: 1 to 9, and 0 in level 10.
    int PracticeDigit() const { return m_nPracticeNumber % kDigitCount; }
    // What the star rule shows when this level is cleared.
    std::string DialogText() const;
    // Where the digit template goes (mode child 1); null after one log line.
    eng::GameObject* TemplateHolder();

    void DeclareContract(eng::SceneContract& contract) const override;

    // The readings of 1, 2, ..., 9, 0: level n shows entry n - 1.
    std::array<std::string, kDigitCount> m_strSuujiYomiList;
    int m_nPracticeNumber = 0;

private:
    eng::GameObject* Part(const char* path);
    void ShowPictures();
};

} // namespace sansu
