#pragma once

namespace orvane::app {

enum class ExitStatus { Done = 0, Failed = 1, BadSettings = 2 };

/// What becomes of the scene when a run has reached its end.
enum class Teardown {
    Full,
    /// The process ends at once, and `RunProgram` does not return. Taking a city apart costs an eighth of a short run.
    LeftToSystem,
};

/// The whole program, from its arguments to its end.
ExitStatus RunProgram(int argc, const char* const* argv, Teardown teardown = Teardown::Full);

}  // namespace orvane::app
