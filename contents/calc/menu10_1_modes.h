/*
 * Binds each level of the three-number addition scene to a ready-made mode by constructor
 * arguments alone; drawing, display and key handling come from the base classes. Every mode is
 * paired with a button class that hands its own type to CModeButton and names a ModeLevel.
 */
#pragma once
// The modes of "Menu10_1ContentsScene", three-number addition (L + C + R: sums 3 to 9 by one
// key, 6 to 14 and 12 to 19 typed digit by digit, then the word problems), and their button
// classes.
#include "contents/calc/three_number_mode.h"
#include "contents/calc/three_number_stories.h"
#include "contents/calc/three_number_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

// One key press is enough because no sum here passes 9. The empty braces leave the last member of
// the rule at its defaults, where the subtraction scene's third level passes explicit sizes.
class CMenu10_1ContentsSceneEasyMode final : public CThreeNumberMode {
public:
    CMenu10_1ContentsSceneEasyMode()
        : CThreeNumberMode(ModeLevel::Easy, {ThreeNumberKind::Addition, ThreeNumberEntry::OnePress, {}}) {}
};

class CMenu10_1ContentsSceneEasyModeButton final : public CModeButton<CMenu10_1ContentsSceneEasyModeButton> {
public:
    CMenu10_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

// Sums reach 14, so the answer needs two-digit entry.
class CMenu10_1ContentsSceneNomalMode final : public CThreeNumberMode {
public:
    CMenu10_1ContentsSceneNomalMode()
        : CThreeNumberMode(ModeLevel::Nomal, {ThreeNumberKind::Addition, ThreeNumberEntry::TwoDigit, {}}) {}
};

class CMenu10_1ContentsSceneNomalModeButton final : public CModeButton<CMenu10_1ContentsSceneNomalModeButton> {
public:
    CMenu10_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

// Only the ModeLevel differs from the level before; the harder numbers follow from it, not from
// the rule given here.
class CMenu10_1ContentsSceneDifficultMode final : public CThreeNumberMode {
public:
    CMenu10_1ContentsSceneDifficultMode()
        : CThreeNumberMode(ModeLevel::Difficult, {ThreeNumberKind::Addition, ThreeNumberEntry::TwoDigit, {}}) {}
};

class CMenu10_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu10_1ContentsSceneDifficultModeButton> {
public:
    CMenu10_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

// The last argument is empty because addition has one sign pattern; the stories with mixed signs
// pass a pattern list there.
class CMenu10_1ContentsSceneDifficult1Mode final : public CThreeNumberStoryMode {
public:
    CMenu10_1ContentsSceneDifficult1Mode() : CThreeNumberStoryMode(ThreeNumberKind::Addition, AdditionStories(), {}) {}
};

class CMenu10_1ContentsSceneDifficult1ModeButton final
    : public CModeButton<CMenu10_1ContentsSceneDifficult1ModeButton> {
public:
    CMenu10_1ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
