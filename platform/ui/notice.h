#pragma once

#include <string>

namespace orvane {

/// Shows a line or two over everything for a few seconds, in place of the last notice. It takes no input.
void ShowNotice(std::string text);

}  // namespace orvane
