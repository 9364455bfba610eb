#pragma once

#include <filesystem>

#include "platform/services/clients.h"
#include "platform/world/routine.h"

namespace orvane {

/// Delivers the .json files of the folder "inbox" in the data folder, in the order of their names, and removes them:
///
///     {"from": "news", "opened": true, "data": {"link": "https://example.org/"}}
class PushInbox final : public PushClient, public Tracked {
public:
    bool IsAvailable() override;
    void Listen() override;

private:
    Routine Watch();
    void Deliver(const std::filesystem::path& file) const;
};

}  // namespace orvane
