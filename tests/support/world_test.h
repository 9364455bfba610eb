#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/vector.h"
#include "platform/world/application.h"
#include "platform/world/log.h"
#include "platform/world/routine.h"

namespace orvane::test {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Writes a file into the folder and gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

/// A fresh headless application with a fixed seed, a data folder of its own, every component registered and the log
/// captured. The log is printed when the test fails.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the application and starts another on the same data folder, as a second start of the program would.
    void Restart();

    void StepFrames(int count = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds. False when it still does not after so many seconds of frames; loading frames
    /// count by the wall clock.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Starts a routine and steps until it has ended, for at most `seconds` of the wall clock. Its exception comes out.
    void RunToEnd(Routine routine, double seconds = 60);

    /// How many lines of the log hold the text.
    int Logged(std::string_view text) const;
    std::vector<std::string> LogLines(LogLevel level) const;

    TempFolder folder;

private:
    std::vector<std::pair<LogLevel, std::string>> log_;
    std::optional<Application> application_;
};

/// EXPECT_TRUE(Near(a, b))
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);

}  // namespace orvane::test
