/*
 * Gives a fuzz input its own application, working in a scratch folder that is named after the
 * process and removed at exit. Prepare has to run before the first Sandbox, as it stores the
 * settings and makes the folder. While a Sandbox lives, its log handler keeps the first error that
 * reports an exception, and Escaped hands that on.
 */
#include "fuzz/sandbox.h"

#include <cstdlib>

#include <unistd.h>

#include "app/components.h"
#include "platform/storage/files.h"
#include "platform/world/log.h"

namespace orvane::fuzz {
namespace {

Sandbox::Settings sandboxSettings;

}  // namespace

void Require(bool condition, std::string_view expectation) {
    if (condition) return;
    fmt::print(stderr, "ERROR: expected {}\n", expectation);
    std::abort();
}

void Sandbox::Prepare(Settings settings) {
    sandboxSettings = settings;
    std::filesystem::create_directories(Folder());
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) setenv(variable, Folder().c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(Folder()); });
}

std::filesystem::path Sandbox::Folder() {
    return std::filesystem::temp_directory_path() / fmt::format("orvane-fuzz-{}", getpid());
}

std::filesystem::path Sandbox::Write(std::string_view name, std::string_view bytes) {
    WriteFile(Folder() / name, bytes);
    return Folder() / name;
}

Sandbox::Sandbox() {
    RedirectLog([this](LogLevel level, std::string_view text) {
        if (sandboxSettings.printLog) fmt::print(stderr, "{}\n", text);
        // Exceptions are recognised by how their log line begins, so these prefixes must match the
        // wording of the code that logs them.
        const bool isException = text.starts_with("Exception in ") || text.starts_with("A routine failed: ");
        if (level == LogLevel::Error && isException && escaped_.empty()) escaped_ = text;
    });
    // Data left by the previous input would make the result depend on the order of inputs.
    std::filesystem::remove_all(Folder() / "data");
    application_.emplace(ApplicationOptions{.dataFolder = Folder() / "data", .seed = 1});
    app::RegisterAllComponents();
}

Sandbox::~Sandbox() {
    // The application goes first, while the handler it may still log to is alive; the handler
    // captures this and must not outlive the object.
    application_.reset();
    RedirectLog({});
}

void Sandbox::StepFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) application_->Step(seconds);
}

}  // namespace orvane::fuzz
