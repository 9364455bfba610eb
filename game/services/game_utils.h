/// The game's identity, which the build sets (game/CMakeLists.txt), and what is done with it.
#pragma once

#include <string_view>

#include "platform/services/store.h"

namespace orvane::game::AGameUtils {

using store::MORE_APPS_DN;
using store::PACKAGE_NAME;

extern const std::string_view PRODUCT_NAME;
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
