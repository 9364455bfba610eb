#include "engine/core/diagnostics/orvane_logger.h"

#include <fmt/format.h>

#include "engine/foundation/notification_manager.h"
#include "engine/foundation/tools/dates.h"
#include "engine/foundation/tools/text.h"
#include "platform/net/downloads.h"
#include "platform/storage/files.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

std::string LocalTimeStamp() {
    return MiscTools::FormatDateTime_ISO(MiscTools::LocalNow());
}

}  // namespace

OrvaneLogger::OrvaneLogger() {
    NotificationManager::Instance().SystemQuittingE.Subscribe(*this, [this] { OnQuit(); });
}

OrvaneLogger& OrvaneLogger::Instance() {
    return Service<OrvaneLogger>();
}

void OrvaneLogger::Log(std::string_view text, bool includeTimeStamp) {
    OrvaneLogger& logger = Instance();
    const std::string line = fmt::format(R"({}"{}")", includeTimeStamp ? LocalTimeStamp() + "," : "", text);
    if (logger.outputToConsole) LogInfo("{}", line);
    // The logger hosts its own routines, so that a scene load cannot leave it busy for ever.
    StartRoutine(logger, logger.LogAsync(line));
}

void OrvaneLogger::QuitLogging() {
    Log("Closing Log file.", true);
    if (!queue_.empty()) LogLocal(TakeBatch());
    file_.reset();
}

Routine OrvaneLogger::LogAsync(std::string line) {
    queue_.push_back(fmt::format("{},{}", lineCount_++, line));
    if (std::exchange(busy_, true)) co_return;

    if (fileState_ == FileState::Closed) StartRoutine(*this, InitLogFile("orvane.log"));
    const double deadline = RealSeconds() + secsTimeout;
    while (fileState_ == FileState::Opening && RealSeconds() <= deadline) co_await NextFrame();
    if (fileState_ == FileState::Opening) queue_.clear();

    while (!queue_.empty()) {
        const std::string batch = TakeBatch();
        LogLocal(batch);
        co_await LogOnline(batch);
        co_await NextFrame();
    }
    busy_ = false;
}

Routine OrvaneLogger::InitLogFile(std::string name) {
    fileState_ = FileState::Opening;
    const std::filesystem::path folder = DataFolder() / "logs";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file_.reset(std::fopen((folder / name).c_str(), "w"));

    if (file_) {
        const std::string rule(62, '_');
        const std::string greeting = LocalTimeStamp() + ": Logger Started ...";
        LogLocal(rule);
        LogLocal(greeting);
        co_await LogOnline(rule);
        co_await LogOnline(greeting);
    } else {
        LogWarning("The log file {} cannot be written.", (folder / name).string());
    }
    fileState_ = FileState::Open;
}

void OrvaneLogger::LogLocal(std::string_view text) {
    if (!doLocal() || !file_) return;
    std::fwrite(text.data(), 1, text.size(), file_.get());
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
}

Routine OrvaneLogger::LogOnline(std::string text) const {
    if (!doOnline() || baseAddress.empty()) co_return;
    DownloadRequest request;
    request.url = baseAddress +
                  fmt::format(fmt::runtime(LogURL), MiscTools::EncodeURL(onlineFileName), MiscTools::EncodeURL(text));
    const Download download(request);
    while (!download.IsDone()) co_await NextFrame();
}

std::string OrvaneLogger::TakeBatch() {
    const std::vector<std::string> lines = std::exchange(queue_, {});
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace orvane::engine
