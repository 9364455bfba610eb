/*
 * Gathers shared stopwatches and lays them out as a text report. A timed pass registers its stat
 * on construction, so a report made while it runs shows the time so far. Within a section, `hide`
 * governs the listing and `accumulate` the sum, independently, so a hidden stat can still count
 * towards the total.
 */
#include "engine/foundation/stats/benchmarker.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>

#include "platform/world/service.h"

namespace orvane::engine {
namespace {

/// "1,234.5678"
std::string GroupedWithFourDecimals(double seconds) {
    std::string text = fmt::format("{:.4f}", seconds);
    // Works leftwards from the point, so an insertion never shifts a place still to be visited:
    // 1234567.8910 gets commas at 4 and then 1. Stopping at 3 keeps 123.0000 from gaining a
    // leading comma.
    for (std::size_t digits = text.find('.'); digits > 3; digits -= 3) text.insert(digits - 3, ",");
    return text;
}

}  // namespace

OrvaneBenchmarker& OrvaneBenchmarker::Instance() {
    return Service<OrvaneBenchmarker>();
}

void OrvaneBenchmarker::RegisterStat(std::shared_ptr<const StatInfo> stat) {
    // Stats are equal when their names are. A replacement keeps the earlier one's place, and with
    // it the order of the report.
    const auto earlier = std::ranges::find_if(stats_, [&](const auto& other) { return *other == *stat; });
    (earlier == stats_.end() ? stats_.emplace_back() : *earlier) = std::move(stat);
}

std::string OrvaneBenchmarker::GetStats(const ReportHeading& heading) const {
    std::string report = fmt::format(
        "** Performance Report **\n"
        "UTC Time : {:%a %d %b, %Y, %H:%M:%S}\n"
        "Renderer : {}\n"
        "Theme : '{}'\n"
        "Geofence  : {}\n"
        "-------------------\n",
        fmt::gmtime(std::time(nullptr)), heading.renderer, heading.theme, heading.geofence);
    const auto addSection = [&](std::string_view title, Fictionality section) {
        report += fmt::format(" Total {} render time: {} seconds.\n", title, GroupedWithFourDecimals(Total(section)));
        PrintStats(report, section);
    };
    addSection("non-fictional", Fictionality::NON_FICTIONAL);
    addSection("fictional", Fictionality::FICTIONAL);
    return report + fmt::format("Grand total generation time: {:.15G} seconds.\n___________________\n",
                                Total(Fictionality::BOTH));
}

void OrvaneBenchmarker::PrintStats(std::string& report, Fictionality fictionality) const {
    for (const auto& stat : stats_)
        if (stat->fictionality == fictionality && !stat->hide) report += stat->ToString();
}

double OrvaneBenchmarker::Total(Fictionality fictionality) const {
    double seconds = 0;
    for (const auto& stat : stats_)
        if (stat->fictionality == fictionality && stat->accumulate) seconds += stat->TimeTaken();
    return seconds;
}

TimedPass::TimedPass(std::string name, StatOptions options)
    : stat_(std::make_shared<StatInfo>(std::move(name), options)) {
    // The list shares this very object, so the stop in the destructor and changes made through
    // `Stat()` reach the report, and the stat outlives the pass.
    stat_->StartTimer();
    OrvaneBenchmarker::Instance().RegisterStat(stat_);
}

}  // namespace orvane::engine
