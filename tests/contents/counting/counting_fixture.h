#pragma once
// The two counting scenes run headless: "Menu1_3ContentsScene" (the plus/minus counter)
// and "Menu2_2ContentsScene" (the n-th from a side). Both read the question off the
// screen objects, as a child would, and press the panel's buttons through the real hit
// test.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "contents/contents_fixture.h"
#include "contents/numbers/menu1_3_counter_mode.h"
#include "contents/numbers/menu2_2_ordinal_mode.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"

namespace countingtest {

using contentstest::ContentsScene;
using contentstest::Hidden;
using contentstest::Shown;

inline const std::string kNextText = "次の練習ができるようになりました。";
inline const std::string kLastText = "すべてクリアーしました。";

// Opens levels 1 and 2 of a content (so that every level can be started).
inline void OpenAllLevels(ContentsScene& scene, int topic, int content) {
    for (int level = 1; level <= 2; ++level) scene.SetPref(sansu::LevelClearedKey(topic, content, level), 1);
}

inline std::string TextOf(eng::GameObject& object) { return object.GetComponent<eng::Text>()->text(); }

// --- 1_3 --------------------------------------------------------------------------------

class CounterScene : public ContentsScene {
public:
    explicit CounterScene(uint64_t seed = 1) : ContentsScene("Menu1_3ContentsScene", seed) {}

    sansu::CPlusMinusCounterMode& Counter(int level = 0) {
        return dynamic_cast<sansu::CPlusMinusCounterMode&>(Mode(level));
    }
    eng::GameObject& Question() { return *Panel().ResolvePath("#1/#0"); }
    eng::GameObject& Slots() { return *Panel().ResolvePath("#1/#1"); }
    eng::GameObject& AnswerControls() { return *Panel().ResolvePath("#2/#0"); }
    eng::GameObject& Button(const std::string& name) { return *Panel().FindInSubtree(name); }
    eng::GameObject& Plus() { return Button("PlusButton"); }
    eng::GameObject& Minus() { return Button("MinusButton"); }
    eng::GameObject& Check() { return Button("KakuninButton"); }
    eng::GameObject& Tugihe() { return Button("TugiheButton"); }

    // Slots that show the star (a slot still popping counts by the look it will settle on
    // only after its animation: wait 0.25 s after a press).
    int LitSlots() {
        int lit = 0;
        for (const auto& slot : Slots().Children()) {
            auto* image = slot->GetComponent<eng::Image>();
            lit += image->sprite() && image->sprite()->resourcePath == "Object/star";
        }
        return lit;
    }

    // The number the screen asks for: the pictures shown (levels 1 and 2) or the reading
    // (level 3), read the way a child reads it.
    int ScreenNumber() {
        const std::map<std::string, int> readings = {
            {"いち", 1}, {"に", 2}, {"さん", 3}, {"よん/し", 4}, {"ご", 5},
            {"ろく", 6}, {"なな/しち", 7}, {"はち", 8}, {"きゅう/く", 9},
        };
        eng::GameObject& question = Question();
        if (auto* reading = question.Child(0)->GetComponent<eng::Text>()) {
            auto found = readings.find(reading->text());
            return found == readings.end() ? -1 : found->second;
        }
        int shown = 0;
        for (const auto& part : question.Children()) {
            if (!part->transform().VisibleByScale()) continue;
            // Level 1: the one arrangement shown holds the pictures; level 2: the slots.
            shown += part->childCount() > 0 ? part->childCount() : 1;
        }
        return shown;
    }

    // Sets the counter with the plus and minus buttons.
    void SetCounterTo(int target) {
        while (Counter().m_nSelectCount < target) Press(Plus());
        while (Counter().m_nSelectCount > target) Press(Minus());
    }
    void PressCheck() { Press(Check()); }
    // Sets the counter to the number on the screen, checks and waits for the star.
    void AnswerRight() {
        SetCounterTo(ScreenNumber());
        PressCheck();
        app().Wait(1.4f);
    }
    int WrongCount() { return ScreenNumber() == 1 ? 2 : 1; }
};

// --- 2_2 --------------------------------------------------------------------------------

class NthScene : public ContentsScene {
public:
    explicit NthScene(uint64_t seed = 1) : ContentsScene("Menu2_2ContentsScene", seed) {}

    sansu::COrdinalPositionMode& Ordinal(int level = 0) {
        return dynamic_cast<sansu::COrdinalPositionMode&>(Mode(level));
    }
    std::string QuestionText() { return TextOf(*Panel().ResolvePath("#1/#0/#0")); }
    eng::GameObject& Item(int index) { return *Panel().ResolvePath("#1/#1/#" + std::to_string(index)); }
    eng::GameObject& Label(int index) { return *Item(index).Child(1); }
    eng::GameObject& Cursor() { return *Panel().ResolvePath("#1/#4"); }
    eng::GameObject& Check() { return *Panel().FindInSubtree("KakuninButton"); }
    std::string CheckText() { return TextOf(*Check().Child(0)); }

    // The item the question on the screen asks for: the side word, then the ordinal.
    int ScreenAnswerItem() {
        const std::string text = QuestionText();
        const bool fromFirstSide = text.find("まえ") != std::string::npos || text.find("うえ") != std::string::npos ||
                                   text.find("ひだり") != std::string::npos;
        const std::string marker = "<color=#ff0000>";
        const size_t at = text.find(marker);
        if (at == std::string::npos) return -1;
        const int ordinal = text[at + marker.size()] - '0';
        return fromFirstSide ? ordinal - 1 : 5 - ordinal;
    }
    int WrongItem() { return ScreenAnswerItem() == 0 ? 1 : 0; }

    void Select(int item) { Press(Item(item)); }
    void PressCheck() { Press(Check()); }
    void AnswerRight() {
        Select(ScreenAnswerItem());
        PressCheck();
        app().Wait(1.4f);
    }
    // Where the cursor stands along the row (x) or column (y), once its glide has ended.
    float CursorAlong(bool column) {
        const eng::Vec3 at = Cursor().transform().position();
        return column ? at.y : at.x;
    }
    float ItemAlong(int item, bool column) {
        const eng::Vec3 at = Item(item).transform().position();
        return column ? at.y : at.x;
    }
};

} // namespace countingtest
