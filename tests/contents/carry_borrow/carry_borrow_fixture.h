#pragma once
// Helpers for the carrying and borrowing contents (11_2, 11_3, 12_2, 12_3) on top of the
// contents fixture: the scenes by topic and content, the modes of their families, levels
// opened in the store, the split texts, the counters' colours and a level answered right to
// its fifth star by reading the questions off the screen.
#include <gtest/gtest.h>

#include <string>

#include "contents/calc/borrowing_mode.h"
#include "contents/calc/carry_addition_mode.h"
#include "contents/calc/make_ten_split_mode.h"
#include "contents/contents_fixture.h"
#include "engine/ui/image.h"
#include "shell/progress_keys.h"

namespace carrytest {

using contentstest::ContentsScene;

inline std::string SceneOf(int topic, int content) {
    return "Menu" + std::to_string(topic) + "_" + std::to_string(content) + "ContentsScene";
}

inline bool IsSubtraction(int topic) { return topic == 12; }

// Levels 2 and 3 open (their predecessors cleared).
inline void OpenAllLevels(ContentsScene& scene, int topic, int content) {
    for (int level = 1; level <= 2; ++level) scene.SetPref(sansu::LevelClearedKey(topic, content, level), 1);
}

template <class Mode>
Mode& ModeOf(ContentsScene& scene, int level) {
    return dynamic_cast<Mode&>(scene.Mode(level));
}

// Child 3.5.part of the running level's panel: the make-ten split texts.
inline const std::string& SplitText(ContentsScene& scene, int part) {
    return scene.Panel().Child(3)->Child(sansu::kSplitChild)->Child(part)->GetComponent<eng::Text>()->text();
}

// The colours of the shown counters of a box, in order: 'r' red, 'b' blue, '?' other.
inline std::string ShownColours(ContentsScene& scene, int box) {
    std::string colours;
    for (const auto& image : scene.CounterRow(box).Children()) {
        if (image->transform().localScale().x == 0) continue;
        const eng::Color c = image->GetComponent<eng::Image>()->color();
        colours += c == sansu::kTenCounterColor ? 'r' : c == sansu::kOnesCounterColor ? 'b' : '?';
    }
    return colours;
}

// Five right answers typed from the numbers on the screen; each one stores a star.
inline void AnswerFiveRight(ContentsScene& scene, int topic, int content, int level) {
    const std::string starKey = sansu::StarCountKey(topic, content, level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight(IsSubtraction(topic));
        ASSERT_EQ(scene.Pref(starKey), star);
    }
}

// Three wrong checks: the running level is then in the hint state.
inline void AnswerWrongThreeTimes(ContentsScene& scene, int topic) {
    const int wrong = scene.WrongKey(IsSubtraction(topic));
    const int key = IsSubtraction(topic) ? wrong : (scene.ScreenAnswer(false) == 18 ? 17 : 18);
    for (int i = 0; i < 3; ++i) {
        scene.PressKey(key);
        scene.PressCheck();
    }
}

} // namespace carrytest
