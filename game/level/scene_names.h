/*
 * Names scenes in the two ways that `LoadScene` is called, by string and by build position; the
 * numbers depend on the build order.
 */
#pragma once

#include <string_view>

namespace orvane::game {

inline constexpr std::string_view kLevelSelectionScene = "level selection_223";
inline constexpr std::string_view kWheelScene = "SpinWheel";
inline constexpr std::string_view kLevelScene = "PrewScene";

/// Build positions.
inline constexpr int kSplashPosition = 0;
inline constexpr int kMainMenuPosition = 1;
inline constexpr int kHomePosition = 2;
inline constexpr int kLevelPosition = 5;

}  // namespace orvane::game
