/// Reports what the player does as named events. A failure is logged and never reaches the game.
/// Where a comment below writes L, it is `level` with an underscore for every blank.
#pragma once

#include <string_view>

namespace orvane::game::CustomAnalytics {

/// Sends "level_started_<level>_<levelNo>", with the texts as they are.
void logLevelStarted(std::string_view level, std::string_view levelNo);
/// Sends "level_started_<L>_<levelNo>".
void logLevelStarted(std::string_view world, std::string_view level, std::string_view levelNo);

/// Both send "level_failed_<L>_<levelNo>".
void logLevelFailed(std::string_view level, std::string_view levelNo);
void logLevelFailed(std::string_view world, std::string_view level, std::string_view levelNo);

/// Both send "level_completed_<L>_<levelNo>".
void logLevelCompleted(std::string_view level, std::string_view levelNo);
void logLevelCompleted(std::string_view world, std::string_view level, std::string_view levelNo);

/// Sends "Open_<level>".
void logNotificationOpened(std::string_view level);
/// Sends the name, with an underscore for every blank.
void logDesignEvent(std::string_view eventName);

/// The stored "ConsentValue". A value above 1 is final, and is not read again.
int getConsentValue();

}  // namespace orvane::game::CustomAnalytics
