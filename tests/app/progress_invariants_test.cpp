/*
 * Checks which changes to stored progress ProgressInvariants accepts. Each case prepares a store,
 * captures it, changes it and compares the verdict with `broken`.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/monkey/progress_invariants.h"
#include "engine/prefs/pref_store.h"
#include "shell/progress_keys.h"

namespace {

using sansu::ContentClearedKey;
using sansu::LevelClearedKey;
using sansu::StarCountKey;

struct Case {
    const char* name;
    std::function<void(eng::PrefStore&)> before;
    std::function<void(eng::PrefStore&)> after;
    bool broken;
};

TEST(ProgressInvariants, Rules) {
    const Case cases[] = {
        {"stars rise", [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 2); },
         [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 3); }, false},
        {"level cleared with five stars", [](auto&) {},
         [](auto& s) {
             // Both writes fall between two captures, so the checker sees only the end state: five
             // stars and cleared.
             s.SetInt(StarCountKey(4, 2, 2), 5);
             s.SetInt(LevelClearedKey(4, 2, 2), 1);
         },
         false},
        {"stars fall without a reset", [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 3); },
         [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 2); }, true},
        {"whole topic reset", [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 3); },
         [](auto& s) {
             // Stars may fall from 3 to 0 here because every progress key of topic 4 is zeroed
             // together.
             for (const auto& key : sansu::TopicProgressKeys(4)) s.SetInt(key, 0);
         },
         false},
        {"partial reset of a topic",
         [](auto& s) {
             s.SetInt(StarCountKey(4, 2, 1), 3);
             // This second count stays at 2 while 4_2_1 drops to 0, which makes the reset partial
             // and therefore a broken rule.
             s.SetInt(StarCountKey(4, 3, 1), 2);
         },
         [](auto& s) { s.SetInt(StarCountKey(4, 2, 1), 0); }, true},
        {"level cleared with four stars", [](auto&) {},
         [](auto& s) {
             // One star short: 4 stars with the cleared mark must be reported, where 5 would pass.
             s.SetInt(StarCountKey(5, 1, 1), 4);
             s.SetInt(LevelClearedKey(5, 1, 1), 1);
         },
         true},
        {"content cleared without level 1", [](auto&) {}, [](auto& s) { s.SetInt(ContentClearedKey(7, 1), 1); }, true},
        {"ten-level content", [](auto&) {},
         [](auto& s) {
             // Level 10 must be accepted as a real level of content 1_2, not only levels 1 to 5.
             s.SetInt(StarCountKey(1, 2, 10), 5);
             s.SetInt(LevelClearedKey(1, 2, 10), 1);
         },
         false},
    };
    for (const auto& c : cases) {
        // A new store and checker for each case keep one case's keys and captured state out of the
        // next.
        auto store = eng::PrefStore::InMemory();
        c.before(*store);
        sansu::ProgressInvariants invariants;
        // The starting state must be captured after `before` and ahead of `after`; a fall from 3
        // to 2 shows only against the captured 3.
        invariants.Capture(*store);
        c.after(*store);
        // A returned value means a broken rule, so its presence alone is compared with `broken`.
        EXPECT_EQ(invariants.CheckAndCapture(*store).has_value(), c.broken) << c.name;
    }
}

} // namespace
