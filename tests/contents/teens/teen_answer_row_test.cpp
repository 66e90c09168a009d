// The teen answer row on its own, with the row sizes a later content gives it: a mode that
// uses only the answer's counter row (the make-ten split) leaves the other two rows alone
// and declares only what it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contents/common/teen_answer_row.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "engine/ui/text.h"

namespace {

// Puts a mode with the fixed question 8 + 5 = 13 on a hand-built panel and checks what the teen
// answer row changes there and what it declares. The mode gives the row sizes 0, 0 and 20, while
// the panel still holds 10 counters in each of the first two boxes, so a write to an unused row
// would show. The helpers find boxes, numbers and counters by child index, so the order in which
// SetUp creates the objects is part of the layout.
class AnswerRowOnlyMode final : public sansu::CTeenAnswerRowMode {
public:
    AnswerRowOnlyMode() : CTeenAnswerRowMode(sansu::ModeLevel::Easy, false, {0, 0, 20}) {}
    void CrateQuestion() override {
        m_nLeftNumber = 8;
        m_nRightNumber = 5;
        m_nAnswerNumber = 13;
    }
};

class TeenAnswerRowAlone : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Runtime& rt = app.runtime();
        panel = &rt.CreateObject("EasyMode");
        rt.CreateObject("Signs", panel);
        rt.CreateObject("Check", panel);
        rt.CreateObject("Keypad", panel);
        eng::GameObject& row = rt.CreateObject("AnswerRow", panel);
        const int images[3] = {10, 10, 20};
        for (int box = 0; box < 3; ++box) {
            eng::GameObject& object = rt.CreateObject(std::string(sansu::kTeenBoxNames[box]), &row);
            rt.CreateObject("Number", &object).AddComponent<eng::Text>();
            eng::GameObject& counters = rt.CreateObject("Counters", &object);
            for (int i = 0; i < images[box]; ++i) rt.CreateObject("Counter", &counters);
        }
        rt.CreateObject("EasyNextButton", panel);
        // Added last, when the boxes and counters the mode works on already exist.
        mode = panel->AddComponent<AnswerRowOnlyMode>();
    }
    eng::GameObject& Row(int box) { return *panel->Child(3)->Child(box)->Child(1); }
    std::string Text(int box) { return panel->Child(3)->Child(box)->Child(0)->GetComponent<eng::Text>()->text(); }
    // A counter is hidden when its x scale is 0. Counters keep their full scale when created, so
    // an untouched row of 10 gives 10.
    int Shown(int box) {
        int shown = 0;
        for (const auto& image : Row(box).Children()) shown += image->transform().localScale().x != 0;
        return shown;
    }

    eng::HeadlessApp app;
    eng::GameObject* panel = nullptr;
    AnswerRowOnlyMode* mode = nullptr;
};

TEST_F(TeenAnswerRowAlone, UnusedRowsAreNeverTouched) {
    mode->SetQuestion();
    EXPECT_EQ(Text(0), "8");
    EXPECT_EQ(Text(1), "5");
    EXPECT_EQ(Text(2), "");
    EXPECT_EQ(Shown(0), 10) << "the first number's row is the scene's";
    EXPECT_EQ(Shown(1), 10);
    EXPECT_EQ(Shown(2), 0) << "the answer's row waits for the hint";
    // The hint writes the answer and brings back 13 of the 20 hidden counters.
    mode->ShowHint();
    EXPECT_EQ(Text(2), "13");
    EXPECT_EQ(Shown(0), 10);
    EXPECT_EQ(Shown(1), 10);
    EXPECT_EQ(Shown(2), 13);
}

TEST_F(TeenAnswerRowAlone, DeclaresTheBoxesAndOnlyTheRowsItUses) {
    eng::SceneContract contract;
    mode->DeclareContract(contract);
    const auto has = [&](const std::string& path) {
        return std::find(contract.childPaths.begin(), contract.childPaths.end(), path) != contract.childPaths.end();
    };
    // #19 is the last of the answer's 20 counters, so the whole row is covered.
    for (const char* path : {"#2", "#3", "#4", "#3/#0/#0", "#3/#1/#0", "#3/#2/#0", "#3/#2/#1/#19"})
        EXPECT_TRUE(has(path)) << path;
    // Searching for the prefix also catches a path to a single counter below an unused row.
    for (const auto& path : contract.childPaths) {
        EXPECT_EQ(path.find("#3/#0/#1"), std::string::npos) << path;
        EXPECT_EQ(path.find("#3/#1/#1"), std::string::npos) << path;
    }
    EXPECT_EQ(std::vector<std::string_view>(mode->ReadAloudBoxNames().begin(), mode->ReadAloudBoxNames().end()),
              (std::vector<std::string_view>{"LeftText", "RightText", "AnswerText"}));
}

} // namespace
