#pragma once

#include <optional>
#include <string>

namespace orvane::engine {

/// Work is fictional when it invents decoration, and non-fictional when it reproduces map data.
enum class Fictionality { FICTIONAL = 0, NON_FICTIONAL = 1, BOTH = 2 };

struct StatOptions {
    Fictionality fictionality = Fictionality::NON_FICTIONAL;
    bool hide = false;        ///< Not listed in the report.
    bool accumulate = false;  ///< Counted towards its section's total.
};

/// A named stopwatch on the wall clock.
class StatInfo : public StatOptions {
public:
    using Fictionality = engine::Fictionality;

    explicit StatInfo(std::string name, StatOptions options = {})
        : StatOptions(options), displayName(std::move(name)) {}

    /// Starting again after a stop adds to the time.
    StatInfo& StartTimer();
    /// Gives `TimeTaken`.
    double StopTimer();
    /// Seconds, running or stopped.
    double TimeTaken() const;

    /// The stat's line of the report.
    std::string ToString() const;
    bool operator==(const StatInfo& other) const { return displayName == other.displayName; }

    std::string displayName;
    /// A number of items, shown before the time unless negative.
    int counter = -1;

private:
    std::optional<double> banked_;  ///< Nothing until the first start.
    std::optional<double> runningSince_;
};

}  // namespace orvane::engine
