#pragma once
// The word problems answered with the three-box entry: a short story filled from a
// template of the object-table row, with the thing's picture and its counter word.
//
//     Increase (4_3)    "... 3こ たべ ました。 さらに 2こ ..." - first addend, second addend,
//                       sum; the sum does not repeat; the row is drawn afresh each question
//                       from the eight rows (repeats allowed); the addends in either order.
//     Difference (6_3)  "りんごが　7こ あります。 いちごが　3こ ..." - larger, smaller,
//                       difference in this order only; the larger does not repeat; the
//                       row is drawn from rows 0..6 and never repeats.
//
// Mode object: child 1: child 0 holds the question text at its child 0, child 1 holds the
// counter text at its child 0 and the thing's picture (an Image) at its child 2; child 2
// the keypad; child 3 the three-box answer row (cursor at child 5); child 4 the next
// button.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contents/common/three_box_entry.h"

namespace sansu {

enum class WordStoryKind { Increase, Difference };

struct WordStoryLevel {
    WordStoryKind kind;
    int wholeLo; // the sum (Increase) or the larger count (Difference), both ends included
    int wholeHi;
};

class CWordStoryMode : public CThreeBoxEntryMode {
public:
    // Picture and counter-word columns of the object table and the stories, one per row,
    // built when the level starts.
    std::vector<std::string> strImageNameList;
    std::vector<std::string> strTaniNameList;
    std::vector<std::string> strReibunList;
    // Difference: the problem index of the current question (never the same twice in a row).
    int m_nMondaiNumber = 0;

    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const WordStoryLevel& LevelRule() const { return m_LevelRule; }
    // The object-table row of the current question.
    int ShownRow() const { return m_nShownRow; }

protected:
    // `stories`: one template per object-table row the content uses.
    CWordStoryMode(ModeLevel level, WordStoryLevel rule, std::span<const std::string_view> stories);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;

private:
    WordStoryLevel m_LevelRule;
    std::span<const std::string_view> m_Stories;
    int m_nShownRow = 0;
};

} // namespace sansu
