#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/world/application.h"

namespace orvane::fuzz {

/// Ends the program with a finding unless the condition holds.
void Require(bool condition, std::string_view expectation);

/// A fresh headless application for one input, with every component registered.
class Sandbox {
public:
    struct Settings {
        bool printLog = false;
    };

    /// Once, before the first input: makes the scratch folder, and makes it the user's home as well.
    static void Prepare(Settings settings);
    /// Writes a file into the scratch folder, where it stays from input to input, and gives its path.
    static std::filesystem::path Write(std::string_view name, std::string_view bytes);
    static std::filesystem::path Folder();

    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    void StepFrames(int count, float seconds = Application::kHeadlessFrame);

    /// The first exception that a pass, a routine or a hook was ended by; empty for none.
    const std::string& Escaped() const { return escaped_; }

private:
    std::string escaped_;
    std::optional<Application> application_;
};

}  // namespace orvane::fuzz
