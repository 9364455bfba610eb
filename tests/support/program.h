/// Runs the real program, as a user or a script would.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/vector.h"
#include "tests/support/world_test.h"

namespace orvane::test {

struct ProgramRun {
    int status = -1;  ///< The exit status, or 128 plus the signal that ended it.
    std::string log;  ///< Standard output and standard error.
    double seconds = 0;
    double peakMebibytes = 0;

    bool Logged(std::string_view text) const { return log.find(text) != std::string::npos; }
};

/// Runs `orvane` with these arguments in a working folder, and waits for it.
ProgramRun RunOrvane(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);
/// When the program is to be killed: it is asked again and again while the program runs.
using KillCue = std::function<bool()>;
/// The same, but once `cue` holds and `graceSeconds` more have passed, the program is killed at once, as by a power
/// cut. An empty `cue` lets it end by itself.
ProgramRun KillOrvaneAfter(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                           const KillCue& cue, double graceSeconds);

/// EXPECT_TRUE(Ended(run, 0)) shows the log when the status is another.
testing::AssertionResult Ended(const ProgramRun& run, int status);

/// A dump without its meshes.
struct Dump {
    struct Object {
        int id = 0;
        int parent = 0;
        std::string name;
        bool active = false;
        std::string tag;
        Vec3 position;
        std::vector<std::string> components;
        std::string text;
    };

    explicit Dump(const std::filesystem::path& file);

    /// The first active object of that name; null when there is none.
    const Object* Active(std::string_view name) const;
    /// The same, but it throws when there is none.
    const Object& operator[](std::string_view name) const;
    /// The active objects that have such a component.
    std::vector<Object> With(std::string_view component) const;

    std::string scene;
    float timeScale = 1;
    std::vector<Object> objects;
};

/// Runs the program headless with a fixed seed. Its working folder is `folder`, and its data folder is "data" in
/// there, which lasts from one run of a test to the next.
class ProgramTest : public testing::Test {
protected:
    /// `arguments` start with "view" or "play".
    ProgramRun Play(std::vector<std::string> arguments, std::string_view script) const;
    /// The same, but the program is killed `graceSeconds` after `cue` holds.
    ProgramRun PlayAndKill(std::vector<std::string> arguments, std::string_view script, const KillCue& cue,
                           double graceSeconds) const;
    /// A cue that holds once the working folder has a file of this name, such as the script's dump.
    KillCue Appears(std::string_view name) const;
    /// Reads the file of a script's `dump NAME`.
    Dump ReadDump(std::string_view name) const { return Dump(folder.Path() / name); }

    TempFolder folder;
};

}  // namespace orvane::test
