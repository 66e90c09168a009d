#pragma once
// The modes of "Menu6_2ContentsScene", taking away: a row of pictures of the total and a
// sentence saying how many were eaten, given away or ran off ("さかな 3びき が にげました。
// のこりは いくつ"); the child writes total, taken and rest, in this order, with the
// three-box entry. Totals 2 to 5, 4 to 7 and 6 to 9 in levels 1, 2, 3.
//
// Mode object: child 0 holds the question text at its child 0; child 1: child 0 the
// picture row of the total (nine images), child 1 holds the counter text at its child 0,
// child 2 the total as a number; child 2 the keypad; child 3 the three-box answer row
// (cursor at child 5); child 4 the next button.
#include <string>
#include <string_view>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/three_box_entry.h"

namespace sansu {

struct TakingAwayLevel {
    int totalLo; // the total, drawn without repeating the previous one (both ends included)
    int totalHi;
};

inline constexpr int kTakingAwayRowImages = 9;

// The counter said after the taken number in this content's sentences: only the fish
// (row 6) and the carrots (row 1) change, and only for 1 and 3 (ぴき, びき; ぽん, ぼん);
// every other row and number keeps the plain counter word.
std::string TakenCounterWord(int row, int taken, std::string_view counterWord);

class CTakingAwayMode : public CThreeBoxEntryMode {
public:
    // The object table with its verb phrases, built when the level starts.
    std::vector<std::string> strImageNameList;
    std::vector<std::string> strObjectNameList;
    std::vector<std::string> strTaniNameList;
    std::vector<std::string> strDoushiNameList;
    // The problem index (object-table row) of the current question, never the same twice
    // in a row.
    int m_nMondaiNumber = 0;

    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const TakingAwayLevel& LevelRule() const { return m_LevelRule; }

protected:
    CTakingAwayMode(ModeLevel level, TakingAwayLevel rule);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;

private:
    TakingAwayLevel m_LevelRule;
};

class CMenu6_2ContentsSceneEasyMode final : public CTakingAwayMode {
public:
    CMenu6_2ContentsSceneEasyMode() : CTakingAwayMode(ModeLevel::Easy, {2, 5}) {}
};

class CMenu6_2ContentsSceneEasyModeButton final : public CModeButton<CMenu6_2ContentsSceneEasyModeButton> {
public:
    CMenu6_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu6_2ContentsSceneNomalMode final : public CTakingAwayMode {
public:
    CMenu6_2ContentsSceneNomalMode() : CTakingAwayMode(ModeLevel::Nomal, {4, 7}) {}
};

class CMenu6_2ContentsSceneNomalModeButton final : public CModeButton<CMenu6_2ContentsSceneNomalModeButton> {
public:
    CMenu6_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu6_2ContentsSceneDifficultMode final : public CTakingAwayMode {
public:
    CMenu6_2ContentsSceneDifficultMode() : CTakingAwayMode(ModeLevel::Difficult, {6, 9}) {}
};

class CMenu6_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu6_2ContentsSceneDifficultModeButton> {
public:
    CMenu6_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
