#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/stats/stat_info.h"

namespace orvane::engine {

/// What the performance report says about the run.
struct ReportHeading {
    std::string renderer;
    std::string theme;
    std::string geofence;
};

/// The stats of the application, by name. They outlive a run.
class OrvaneBenchmarker {
public:
    static OrvaneBenchmarker& Instance();

    /// A stat takes the place of an earlier one of its name.
    void RegisterStat(std::shared_ptr<const StatInfo> stat);

    std::string GetStats(const ReportHeading& heading) const;
    /// Appends the lines of one section.
    void PrintStats(std::string& report, Fictionality fictionality) const;

private:
    double Total(Fictionality fictionality) const;

    std::vector<std::shared_ptr<const StatInfo>> stats_;
};

/// Times its scope as a registered stat:  const TimedPass pass("Loading tiles...", {.hide = true});
class TimedPass {
public:
    explicit TimedPass(std::string name, StatOptions options = {});
    ~TimedPass() { stat_->StopTimer(); }
    TimedPass(const TimedPass&) = delete;
    TimedPass& operator=(const TimedPass&) = delete;

    StatInfo& Stat() const { return *stat_; }

private:
    std::shared_ptr<StatInfo> stat_;
};

}  // namespace orvane::engine
