/*
 * Measures time as banked seconds plus the stretch now running, if there is one. Stretches of 2
 * and 3 seconds add up to 5.
 */
#include "engine/foundation/stats/stat_info.h"

#include <fmt/core.h>

#include "platform/world/clock.h"

namespace orvane::engine {

StatInfo& StatInfo::StartTimer() {
    if (!banked_) banked_ = 0;
    // Starting while already running keeps the first start time.
    if (!runningSince_) runningSince_ = RealSeconds();
    return *this;
}

double StatInfo::StopTimer() {
    // Must come before the reset, since `TimeTaken` needs the start time.
    if (runningSince_) banked_ = TimeTaken();
    runningSince_.reset();
    return TimeTaken();
}

double StatInfo::TimeTaken() const {
    return banked_.value_or(0) + (runningSince_ ? RealSeconds() - *runningSince_ : 0);
}

std::string StatInfo::ToString() const {
    std::string line = fmt::format("   {}: ", displayName);
    if (counter >= 0) line += fmt::format("{}{}", counter, banked_ ? " in " : ".");
    if (banked_) line += fmt::format("{:.15G} seconds.", TimeTaken());
    return line + '\n';
}

}  // namespace orvane::engine
