/*
 * Builds the store links from macros. The names are percent-encoded because they become part of a
 * URL.
 */
#include "platform/services/store.h"

#include "platform/net/url.h"

namespace orvane::store {

const std::string_view PACKAGE_NAME = ORVANE_PACKAGE_NAME;
const std::string_view MORE_APPS_DN = ORVANE_PUBLISHER;

std::string GamePage() {
    return ORVANE_STORE_GAME_PAGE + PercentEncode(PACKAGE_NAME);
}

std::string PublisherPage() {
    return ORVANE_STORE_PUBLISHER_PAGE + PercentEncode(MORE_APPS_DN);
}

}  // namespace orvane::store
