#include "game/services/custom_analytics.h"

#include "platform/storage/files.h"
#include "platform/world/log.h"

namespace orvane::game::CustomAnalytics {

void logLevelStarted(std::string_view level, std::string_view levelNo) {
    try {
        LogInfo("level  {}", level);
        AppendToFile(DataFolder() / "analytics.log", fmt::format("level_started_{}_{}\n", level, levelNo));
        LogInfo("Analytics: level_started{}_{}", level, levelNo);
        LogInfo("Analytics: logLevelStarted:{}:{}", level, levelNo);
    } catch (const std::exception& error) {
        LogInfo("Analytics: Error in Analytics: {}", error.what());
    }
}

}  // namespace orvane::game::CustomAnalytics
