/*
 * Creates a local implementation for each client and gives access to the application's set through
 * Service. The pointers are public, so another client can take a place.
 */
#include "platform/services/clients.h"

#include "platform/services/local/analytics_file.h"
#include "platform/services/local/house_ads.h"
#include "platform/services/local/push_inbox.h"
#include "platform/world/service.h"

namespace orvane {

ServiceClients::ServiceClients()
    : ads(std::make_unique<HouseAds>()),
      analytics(std::make_unique<AnalyticsFile>()),
      push(std::make_unique<PushInbox>()) {}

ServiceClients& Clients() {
    return Service<ServiceClients>();
}

}  // namespace orvane
