/*
 * Builds event names from level texts and sends them to the analytics client. Every public logging
 * function ends in TrySend, the one place that calls the client and catches its exceptions. The
 * helpers pass back whether the call succeeded, so that the lines confirming an event are logged
 * only then. The consent value is a separate matter, cached in a service between calls.
 */
#include "game/services/custom_analytics.h"

#include <algorithm>

#include "game/level/settings_keys.h"
#include "platform/services/clients.h"
#include "platform/storage/settings_store.h"
#include "platform/world/log.h"
#include "platform/world/service.h"

namespace orvane::game::CustomAnalytics {
namespace {

struct CachedConsent {
    // Starts at or below 1, so that the first getConsentValue reads the settings.
    int ConsentValue = -1;
};

std::string Underscored(std::string_view text) {
    std::string name(text);
    std::ranges::replace(name, ' ', '_');
    return name;
}

bool TrySend(std::string_view name) {
    try {
        // Reaching the client is inside the try as well, so a failure there also ends as a log
        // line and a false result.
        Clients().analytics->LogEvent(name);
        return true;
    } catch (const std::exception& error) {
        LogInfo("Analytics: Error in Analytics: {}", error.what());
        return false;
    }
}

bool TrySendAndLog(std::string_view name) {
    const bool sent = TrySend(name);
    if (sent) LogInfo("Analytics: {}", name);
    return sent;
}

bool TrySendStart(std::string_view level, std::string_view levelNo) {
    const bool sent = TrySend(fmt::format("level_started_{}_{}", level, levelNo));
    if (sent) LogInfo("Analytics: level_started{}_{}", level, levelNo);
    return sent;
}

bool TrySendResult(std::string_view result, std::string_view level, std::string_view levelNo) {
    // Only the level has its blanks replaced: "failed", "Ice Cave" and "3" give
    // "level_failed_Ice_Cave_3".
    return TrySendAndLog(fmt::format("level_{}_{}_{}", result, Underscored(level), levelNo));
}

}  // namespace

void logLevelStarted(std::string_view level, std::string_view levelNo) {
    LogInfo("level  {}", level);
    if (TrySendStart(level, levelNo)) LogInfo("Analytics: logLevelStarted:{}:{}", level, levelNo);
}

void logLevelStarted(std::string_view /*world*/, std::string_view level, std::string_view levelNo) {
    // The world is not part of the event, so levels with the same name and number in two worlds
    // count as one.
    TrySendStart(Underscored(level), levelNo);
}

void logLevelFailed(std::string_view level, std::string_view levelNo) {
    TrySendResult("failed", level, levelNo);
}

void logLevelFailed(std::string_view world, std::string_view level, std::string_view levelNo) {
    if (TrySendResult("failed", level, levelNo)) LogInfo("Analytics: logLevelFailed:{}:{}:{}", world, level, levelNo);
}

void logLevelCompleted(std::string_view level, std::string_view levelNo) {
    TrySendResult("completed", level, levelNo);
}

void logLevelCompleted(std::string_view /*world*/, std::string_view level, std::string_view levelNo) {
    logLevelCompleted(level, levelNo);
}

void logNotificationOpened(std::string_view level) {
    LogInfo("level  {}", level);
    TrySendAndLog(fmt::format("Open_{}", level));
}

void logDesignEvent(std::string_view eventName) {
    TrySendAndLog(Underscored(eventName));
}

int getConsentValue() {
    int& value = Service<CachedConsent>().ConsentValue;
    // The reference writes through to the cache. A stored 1 is returned but read afresh next time,
    // while a stored 2 is kept even if the setting changes later.
    if (value <= 1) value = Settings().GetInt(keys::kConsentValue);
    return value;
}

}  // namespace orvane::game::CustomAnalytics
