/*
 * Gives each test a temporary folder and a headless application of its own, and moves that
 * application on frame by frame. Waiting for a condition and waiting for a routine both come down
 * to StepFrames. Log lines are gathered in log_ from before the application starts until after it
 * has been destroyed, so tests can search them and the destructor can print them after a failure.
 */
#include "tests/support/world_test.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/components.h"
#include "platform/storage/files.h"

namespace orvane::test {
namespace {

struct Outcome : Tracked {
    bool ended = false;
    std::exception_ptr error;
};

// The routine is taken by value and lives in this coroutine's frame; the outcome is a reference
// and must outlive the run. An exception is stored instead of let out, and `ended` is set either
// way, so RunToEnd has one flag to wait for.
Routine Watch(Routine routine, Outcome& outcome) {
    try {
        co_await std::move(routine);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.ended = true;
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
    WriteFile(path_ / name, bytes);
    return path_ / name;
}

WorldTest::WorldTest() {
    RedirectLog([this](LogLevel level, std::string_view text) { log_.emplace_back(level, text); });
    Restart();
}

WorldTest::~WorldTest() {
    // The application goes first so that its last lines are still captured. The redirection must
    // end before the loop below, or Log would append to log_ while it is being walked.
    application_.reset();
    RedirectLog({});
    if (HasFailure())
        for (const auto& [level, text] : log_) Log(level, text);
}

void WorldTest::Restart() {
    // emplace destroys the old application before it builds the new one, so the two never use the
    // folder at once.
    application_.emplace(ApplicationOptions{.dataFolder = folder.Path(), .seed = 1});
    app::RegisterAllComponents();
}

void WorldTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) application_->Step();
}

void WorldTest::StepSeconds(float seconds) {
    StepFrames(static_cast<int>(std::lround(seconds / Application::kHeadlessFrame)));
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (double spent = 0; !condition();) {
        if (spent >= seconds) return false;
        // Asked before the step, because the step itself may finish the loading.
        const bool loading = App().IsLoading();
        const double before = RealSeconds();
        StepFrames();
        spent += loading ? RealSeconds() - before : Application::kHeadlessFrame;
    }
    return true;
}

void WorldTest::RunToEnd(Routine routine, double seconds) {
    Outcome outcome;
    StartRoutine(outcome, Watch(std::move(routine), outcome));
    for (const double deadline = RealSeconds() + seconds; !outcome.ended; StepFrames())
        if (RealSeconds() > deadline) throw std::runtime_error("the routine did not end in time");
    if (outcome.error) std::rethrow_exception(outcome.error);
}

int WorldTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> WorldTest::LogLines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& line : log_)
        if (line.first == level) lines.push_back(line.second);
    return lines;
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace orvane::test
