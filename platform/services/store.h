/// The game's place in an app store, which the build sets (platform/CMakeLists.txt).
#pragma once

#include <string>
#include <string_view>

namespace orvane::store {

/// The game and its publisher, as the store knows them.
extern const std::string_view PACKAGE_NAME;
extern const std::string_view MORE_APPS_DN;

std::string GamePage();
std::string PublisherPage();

}  // namespace orvane::store
