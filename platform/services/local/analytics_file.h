#pragma once

#include "platform/services/clients.h"

namespace orvane {

/// Appends each event to analytics.log in the data folder, one name to a line.
class AnalyticsFile final : public AnalyticsClient {
public:
    bool IsAvailable() override;
    /// Throws for a name that is not one line.
    void LogEvent(std::string_view name) override;
};

}  // namespace orvane
