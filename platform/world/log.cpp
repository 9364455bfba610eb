#include "platform/world/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace orvane {
namespace {

// The log is the one thing that outlives the application, whose end it may have to report.
struct LogOutput {
    LogOutput() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    spdlog::logger logger{"orvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::function<void(LogLevel, std::string_view)> redirected;
};

LogOutput& Output() {
    static LogOutput output;
    return output;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (Output().redirected)
        Output().redirected(level, text);
    else
        Output().logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    Output().redirected = std::move(sink);
}

}  // namespace orvane
