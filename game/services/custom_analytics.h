/// Reports what the player does as named events. A failure is logged and never reaches the game.
#pragma once

#include <string_view>

namespace orvane::game::CustomAnalytics {

/// Sends "level_started_<level>_<levelNo>".
void logLevelStarted(std::string_view level, std::string_view levelNo);

}  // namespace orvane::game::CustomAnalytics
