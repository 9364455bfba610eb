#pragma once

namespace orvane::app {

enum class ExitStatus { Done = 0, Failed = 1, BadSettings = 2 };

/// The whole program, from its arguments to its end.
ExitStatus RunProgram(int argc, const char* const* argv);

}  // namespace orvane::app
