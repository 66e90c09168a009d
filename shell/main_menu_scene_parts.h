/*
 * Sets the positions and timing of the menu's entry, paging and fly-out as compile-time values,
 * and builds two kinds of object name from a topic number. Nothing here keeps state. The timings
 * work in groups: a movement's total time is its delay plus its duration, so changing one value
 * shifts how that movement lines up with the others.
 */
#pragma once
// Names, child indices and timings of the main menu scene, shared by its components.
#include <string>

#include "engine/core/math.h"

namespace sansu::main_menu {

inline constexpr const char* kWho = "CMainMenuSceneEventScript";
inline constexpr eng::Vec3 kHiddenScale{0, 0, 0};

// A tile's children: child 2 is its content list; an entry's child 0 is its cleared mark
// and child 1 its lock mark.
inline constexpr int kContentListChild = 2;
inline constexpr int kClearedMarkChild = 0;
inline constexpr int kLockMarkChild = 1;

// Topic 3 gives "Menu_3_StartButton". The underscore right after "Menu" sets these object names
// apart from the progress keys, which begin "Menu3_". The topic is not range-checked.
inline std::string StartButtonName(int topic) { return "Menu_" + std::to_string(topic) + "_StartButton"; }
inline std::string ResetIconName(int topic) { return "Menu_" + std::to_string(topic) + "_ResetIcon"; }

// Entry.
inline constexpr float kMenuMusicVolume = 0.2f;
inline constexpr float kMenuMusicFadeInSeconds = 1.0f;
inline constexpr float kUpperTileY = 210.0f;
inline constexpr float kLowerTileY = -210.0f;
inline constexpr float kTileEntrySeconds = 0.5f;
// Added to the 0.5 s entry, the upper tile's total is 0.75 s and the lower tile's 0.6 s, so the
// lower one settles first if both are started together.
inline constexpr float kUpperTileEntryDelay = 0.25f;
inline constexpr float kLowerTileEntryDelay = 0.1f;
inline constexpr float kPageUiFadeSeconds = 0.5f;
inline constexpr float kPageUiFadeInDelay = 0.4f;
inline constexpr float kTopBarEntrySeconds = 0.4f;
inline constexpr float kBarEntrySeconds = 0.4f;
inline constexpr float kBarEntryDelay = 0.2f;
inline constexpr float kBottomBarRestY = -671.0f;
inline constexpr float kStarsRestY = 530.0f;
inline constexpr float kStarsBobY = 570.0f;
inline constexpr float kStarsBobSeconds = 5.0f;
inline constexpr float kNewAppButtonSeconds = 0.3f;

// Paging.
inline constexpr float kArrowSeconds = 0.3f;
inline constexpr float kPageBoxSeconds = 0.5f;
inline constexpr float kArrowPageBoxOffset = 1.5f; // the arrow-driven box lands this far left
// The delay of 0.3 s and the colour change of 0.2 s add up to 0.5 s, the same as kPageBoxSeconds;
// change them together to keep the totals equal.
inline constexpr float kLabelColourDelay = 0.3f;
inline constexpr float kLabelColourSeconds = 0.2f;
inline constexpr eng::Color kCurrentPageLabelColour = eng::Color::FromBytes(5, 69, 99, 255);
inline constexpr float kSlideDistance = 800.0f;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kLowerTileSlideDelay = 0.1f;

// Leave and reset fly-out.
inline constexpr float kFlyOutY = 800.0f;
inline constexpr float kStarsFlyOutSeconds = 0.7f;
inline constexpr float kNewAppHideSeconds = 0.1f;
inline constexpr float kTopBarFlyOutSeconds = 0.7f;
inline constexpr float kBarFlyOutDelay = 0.5f;
inline constexpr float kBottomBarFlyOutY = -800.0f;
inline constexpr float kBottomBarFlyOutSeconds = 0.4f;
inline constexpr float kTileFlyOutY = 900.0f;
inline constexpr float kTileFlyOutSeconds = 0.7f;
// With the 0.7 s flight this makes 0.9 s, still shorter than the 1.0 s music fade-out.
inline constexpr float kLowerTileFlyOutDelay = 0.2f;
inline constexpr float kPageUiFadeOutDelay = 0.2f;
inline constexpr float kMusicFadeOutSeconds = 1.0f;
inline constexpr float kResetFlyOutDelay = 0.3f;

// Review request.
inline constexpr int kReviewClearedContents = 10;

} // namespace sansu::main_menu
