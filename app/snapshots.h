#pragma once

#include <filesystem>
#include <string>

namespace orvane::app {

/// Draws a frame and saves it: as a JPEG when the name ends in .jpg or .jpeg, else as a PNG.
void SaveScreenshot(const std::filesystem::path& file);

/// Every object of the scene as JSON, one to a line. docs/scripts.md has the format.
std::string DumpScene();
void SaveDump(const std::filesystem::path& file);

}  // namespace orvane::app
