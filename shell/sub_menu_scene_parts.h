#pragma once
// Child indices and timings of the sub menu scene, shared by its components.
#include "engine/core/math.h"

namespace sansu::sub_menu {

inline constexpr const char* kWho = "CSubMenuSceneEventScript";

// An item: child 0 its panel (child 0 the label, child 1 the play button), child 1 its
// opener (child 0 the marker, child 1 the icon).
inline constexpr int kPanelChild = 0;
inline constexpr int kOpenerChild = 1;
inline constexpr int kLabelChild = 0;
inline constexpr int kPlayButtonChild = 1;
inline constexpr int kMarkerChild = 0;
inline constexpr int kIconChild = 1;

inline constexpr eng::Vec3 kClosedPanelScale{0, 1, 1};
inline constexpr eng::Vec3 kHiddenScale{0, 0, 0};

// Entry.
inline constexpr float kBackButtonRestY = 445.0f;
inline constexpr float kBackButtonEntrySeconds = 0.6f;
inline constexpr float kBackButtonEntryDelay = 0.1f;
inline constexpr float kItemSlideSeconds = 0.6f;
inline constexpr float kItemStagger = 0.05f;
inline constexpr float kTopBarEntrySeconds = 0.4f;
inline constexpr float kBottomBarRestY = -670.0f;
inline constexpr float kBottomBarEntrySeconds = 0.4f;
inline constexpr float kFirstItemOpenDelay = 0.5f;

// Opening and closing an item.
inline constexpr float kMarkerOpenDegrees = 90.0f;
inline constexpr float kMarkerSeconds = 0.4f;
inline constexpr float kOpenerOpenX = -245.0f;
inline constexpr float kOpenSeconds = 0.4f;
inline constexpr float kPanelOpenDelay = 0.4f;
inline constexpr float kLabelOpenDelay = 0.8f;
inline constexpr float kPlayButtonOpenDelay = 1.0f;
inline constexpr float kBoingDelay = 0.4f;
inline constexpr float kPlayButtonCloseSeconds = 0.2f;
inline constexpr float kLabelCloseDelay = 0.1f;
inline constexpr float kPanelCloseSeconds = 0.3f;
inline constexpr float kPanelCloseDelay = 0.3f;
inline constexpr float kMarkerCloseDelay = 0.7f;

// Play buttons.
inline constexpr int kClockTopic = 9;
inline constexpr int kClockSettingItem = 3;
inline constexpr int kClockSettingCoverFontSize = 60;
inline constexpr float kShakeSeconds = 0.5f;
inline constexpr float kShakeStrength = 0.7f;
inline constexpr int kShakeVibrato = 20;
inline constexpr float kShakeRandomness = 90.0f;

// Leaving.
inline constexpr float kLeaveDelay = 1.15f;
inline constexpr float kItemLeaveSeconds = 0.6f;
inline constexpr float kBackButtonLeaveSeconds = 0.6f;
inline constexpr float kBottomBarLeaveSeconds = 0.4f;
inline constexpr float kTopBarLeaveSeconds = 0.8f;

} // namespace sansu::sub_menu
