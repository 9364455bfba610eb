/*
 * Binds the game's identity to values from the build and offers short calls for store links,
 * feedback mail and analytics. The links come from the store functions, not from the ads client
 * that DrovnikAds asks.
 */
#include "game/services/game_utils.h"

#include "game/services/custom_analytics.h"
#include "game/services/guarded.h"
#include "platform/services/clients.h"
#include "platform/services/links.h"

namespace orvane::game::AGameUtils {

const std::string_view PRODUCT_NAME = ORVANE_PRODUCT_NAME;
const std::string_view EMAIL_ID = ORVANE_FEEDBACK_ADDRESS;
const std::string_view EMAIL_VERSION = ORVANE_GAME_VERSION;
const std::string_view Cipher_Passwords = ORVANE_PASS_PHRASE;

void rateUsLink() {
    OpenLink(store::GamePage());
}

void moreAppsLink() {
    OpenLink(store::PublisherPage());
}

void SendFeedbackMail() {
    ComposeMail(EMAIL_ID, fmt::format("Feedback on {}", PRODUCT_NAME), fmt::format("Version {}", EMAIL_VERSION));
}

bool initAnalytics() {
    // Stays false when the client throws, because Guarded logs the error and returns normally.
    bool ready = false;
    Guarded([&] { ready = Clients().analytics->IsAvailable(); });
    LogInfo("Analytics is {}", ready ? "ready" : "not ready");
    return ready;
}

void LogAnalyticEvent(std::string_view eventMessage) {
    // Blanks become underscores on the way, so "Shop Open" is sent as "Shop_Open".
    CustomAnalytics::logDesignEvent(eventMessage);
}

}  // namespace orvane::game::AGameUtils
