/// The game's identity, which the build sets (game/CMakeLists.txt), and what is done with it.
#pragma once

#include <string_view>

namespace orvane::game::AGameUtils {

extern const std::string_view PRODUCT_NAME;
extern const std::string_view PACKAGE_NAME;
/// The publisher, as the store knows it.
extern const std::string_view MORE_APPS_DN;
/// Where feedback goes, and the version that it names.
extern const std::string_view EMAIL_ID;
extern const std::string_view EMAIL_VERSION;
/// The pass phrase of the privacy text.
extern const std::string_view Cipher_Passwords;

void rateUsLink();
void moreAppsLink();
void SendFeedbackMail();

/// Whether the analytics client is ready, which is also logged.
bool initAnalytics();
void LogAnalyticEvent(std::string_view eventMessage);

}  // namespace orvane::game::AGameUtils
