#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/routine.h"

namespace orvane::engine {

enum class LogMethod { LOCAL = 0, ONLINE = 1, ALL = 2 };

/// Writes numbered lines to logs/orvane.log in the data folder, and sends them to an online log, in batches.
/// It hears only of messages that ask for it.
class OrvaneLogger : public Tracked {
public:
    OrvaneLogger();
    static OrvaneLogger& Instance();

    static void Log(std::string_view text, bool includeTimeStamp);
    static void LogShowOnScreen(std::string_view /*text*/) {}
    /// Writes what is waiting and a last line to the file, and closes it.
    void QuitLogging();

    /// True while lines are on their way.
    bool IsBusy() const { return busy_; }

    LogMethod logMethod = LogMethod::ONLINE;
    /// Also write each line to the platform's log.
    bool outputToConsole = false;
    /// Scheme and host of the online log. While it is empty, nothing is sent.
    std::string baseAddress;
    /// What follows the address: {0} is `onlineFileName` and {1} the text.
    std::string LogURL = "/logger/WriteLog.php?filename={0}&text={1}";
    std::string onlineFileName = "orvane.log";
    /// Real seconds that lines wait for the log to open before they are dropped.
    double secsTimeout = 15;

private:
    enum class FileState { Closed, Opening, Open };

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool doLocal() const { return logMethod != LogMethod::ONLINE; }
    bool doOnline() const { return logMethod != LogMethod::LOCAL; }
    void OnQuit() { QuitLogging(); }
    /// Queues the line and, unless another call is at it, writes batches until the queue is empty.
    Routine LogAsync(std::string line);
    Routine InitLogFile(std::string name);
    void LogLocal(std::string_view text);
    Routine LogOnline(std::string text) const;
    std::string TakeBatch();

    std::vector<std::string> queue_;
    int lineCount_ = 0;
    bool busy_ = false;
    FileState fileState_ = FileState::Closed;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace orvane::engine
