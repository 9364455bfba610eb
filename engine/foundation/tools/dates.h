/// Dates as text. Without an argument each is about now: in UTC, unless it says otherwise.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace orvane::engine::MiscTools {

/// What a clock and a calendar show, in no particular time zone.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

DateTime UtcNow();
DateTime LocalNow();

/// "202403091405070420", down to ten-thousandths of a second.
std::string GetTimestamp(DateTime date = UtcNow());
/// "09 March, 2024, 14:05:07"
std::string GetNiceDateTime(DateTime date = LocalNow());
/// "2024-03-09 14:05:07"
std::string FormatDateTime_ISO(DateTime date = UtcNow());

/// Whole seconds since 1970.
double UnixTimestamp();
/// Throws `std::out_of_range` for a date that 32 bits cannot hold.
std::int32_t UnixTimestamp(DateTime date);
/// Throws `std::out_of_range` outside the years 1 to 9999.
DateTime UnixTimestampToUTC(double seconds);

/// When the scene began, in UTC; the greatest date until `fetchCurrentInternetTime` has run.
DateTime& internetTimeAtStartUp();

}  // namespace orvane::engine::MiscTools
