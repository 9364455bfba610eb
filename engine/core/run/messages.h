/// The one channel by which progress and failures reach the user.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/enum_names.h"

namespace orvane::engine {

enum class ConsoleMessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

struct OrvaneConsoleMessage {
    std::string text;
    ConsoleMessageType msgType = ConsoleMessageType::Info;
};

/// Why a run failed, from the least serious to the most.
enum class RunFailure {
    /// Map data, settings or a theme that cannot be used, or map data that did not arrive.
    BadInput,
    /// The engine found its own data contradicting themselves.
    BrokenInvariant,
    /// An exception that nothing expected ended a pass or a routine.
    EscapedException,
};
ORVANE_ENUM_NAMES(RunFailure, BadInput, BrokenInvariant, EscapedException)

/// Where a message goes.
struct MessageSinks {
    bool clearExistingText = false;
    bool includePlatformLog = true;
    bool includeOrvaneConsole = true;
    bool includeGameView = true;
    bool includeOnlineLogger = false;
};

/// `Orvane::Instance().PrintMessage` with the usual sinks. An error sent this way does not fail the run.
void PrintMessage(std::string_view message, ConsoleMessageType type = ConsoleMessageType::Info);

/// Prints an error and fails the run for that reason. The run goes on, and the program's status will be 1.
void ReportFailure(RunFailure reason, std::string_view message);

/// The same for map data that could not be fetched or read, which is bad input and which the run's last line then
/// says.
/// An empty message prints nothing.
void ReportMissingMapData(std::string_view message = {});

}  // namespace orvane::engine
