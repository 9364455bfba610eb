#pragma once

namespace orvane {

/// Ends the process without destroying the application. Of what destruction would do, only that which outlasts the
/// process is done: the components hear `OnApplicationQuit`, and the settings are saved.
[[noreturn]] void ExitProcess(int status);

}  // namespace orvane
