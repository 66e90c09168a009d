#pragma once
// The modes of "Menu4_2ContentsScene", putting together: two rows of pictures of one thing
// and the question "<thing>は  あわせて  いくつ"; the child writes first number, second
// number and sum with the three-box entry (the addends in either order). Sums 2 to 5 in
// level 1 and 5 to 9 in levels 2 and 3; level 3 also makes the child pick the counter
// word among three.
//
// Mode object: child 0 the question text; child 1: child 0 the left and child 1 the right
// picture row (nine images each), child 2 holds the counter text at its child 0; child 2
// the keypad; child 3 the three-box answer row (cursor at child 5); child 4 the next
// button; level 3: child 5 the choice row of "TaniButton1" to "TaniButton3", each with its
// label at child 0.
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/three_box_entry.h"

namespace sansu {

struct PuttingTogetherLevel {
    int sumLo; // the sum, drawn without repeating the previous one (both ends included)
    int sumHi;
    bool choosesCounterWord; // level 3: the counter word is chosen among three
};

inline constexpr int kPuttingTogetherRowImages = 9;
inline constexpr int kCounterWordChoices = 3;

class CPuttingTogetherMode : public CThreeBoxEntryMode {
public:
    // The object table (picture, thing name, counter word), built when the level starts.
    std::vector<std::string> strImageNameList;
    std::vector<std::string> strObjectNameList;
    std::vector<std::string> strTaniNameList;
    // Level 3: the counter word of the current question.
    std::string m_strTaniText;

    void CrateQuestion() override;
    // The three-box rule; in level 3 the counter text must also hold the right word.
    bool CheckAnswer() override;
    bool HandleNamedButton(eng::GameObject& button) override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const PuttingTogetherLevel& LevelRule() const { return m_LevelRule; }
    // The object-table row of the current question (drawn afresh each question).
    int ShownRow() const { return m_nShownRow; }

protected:
    CPuttingTogetherMode(ModeLevel level, PuttingTogetherLevel rule);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;
    bool RefuseCheck() override;

private:
    void ShowCounterWordChoice();
    eng::Text* CounterText();

    PuttingTogetherLevel m_LevelRule;
    int m_nShownRow = 0;
};

class CMenu4_2ContentsSceneEasyMode final : public CPuttingTogetherMode {
public:
    CMenu4_2ContentsSceneEasyMode() : CPuttingTogetherMode(ModeLevel::Easy, {2, 5, false}) {}
};

class CMenu4_2ContentsSceneEasyModeButton final : public CModeButton<CMenu4_2ContentsSceneEasyModeButton> {
public:
    CMenu4_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu4_2ContentsSceneNomalMode final : public CPuttingTogetherMode {
public:
    CMenu4_2ContentsSceneNomalMode() : CPuttingTogetherMode(ModeLevel::Nomal, {5, 9, false}) {}
};

class CMenu4_2ContentsSceneNomalModeButton final : public CModeButton<CMenu4_2ContentsSceneNomalModeButton> {
public:
    CMenu4_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu4_2ContentsSceneDifficultMode final : public CPuttingTogetherMode {
public:
    CMenu4_2ContentsSceneDifficultMode() : CPuttingTogetherMode(ModeLevel::Difficult, {5, 9, true}) {}
};

class CMenu4_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu4_2ContentsSceneDifficultModeButton> {
public:
    CMenu4_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
