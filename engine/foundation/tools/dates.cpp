/*
 * Reads the clock and turns dates into text or Unix seconds and back. A date carries no zone, so
 * the formatters print the fields they are given, and a local time is simply a UTC time moved by
 * the offset.
 */
#include "engine/foundation/tools/dates.h"

#include <ctime>
#include <stdexcept>
#include <utility>

#include <fmt/chrono.h>

#include "platform/world/service.h"

namespace orvane::engine::MiscTools {
namespace {

namespace chrono = std::chrono;

struct SceneStart {
    DateTime date = DateTime::max();
};

// Floors rather than truncates, so a date before 1970 with a fraction falls in the second it
// belongs to.
std::tm Calendar(DateTime date) {
    return fmt::gmtime(static_cast<std::time_t>(chrono::floor<chrono::seconds>(date).time_since_epoch().count()));
}

long long WholeSecondsSince1970(DateTime date) {
    return chrono::duration_cast<chrono::seconds>(date.time_since_epoch()).count();
}

}  // namespace

DateTime UtcNow() {
    return chrono::time_point_cast<DateTime::duration>(chrono::system_clock::now());
}

DateTime LocalNow() {
    return UtcNow() + chrono::seconds(fmt::localtime(std::time(nullptr)).tm_gmtoff);
}

// The fraction is measured from the floored second, so it is never negative: 42,000 microseconds
// become 420 and print as 0420.
std::string GetTimestamp(DateTime date) {
    const chrono::microseconds fraction = date - chrono::floor<chrono::seconds>(date);
    return fmt::format("{:%Y%m%d%H%M%S}{:04}", Calendar(date), fraction.count() / 100);
}

std::string GetNiceDateTime(DateTime date) {
    return fmt::format("{:%d %B, %Y, %H:%M:%S}", Calendar(date));
}

std::string FormatDateTime_ISO(DateTime date) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", Calendar(date));
}

double UnixTimestamp() {
    return static_cast<double>(WholeSecondsSince1970(UtcNow()));
}

// The range is checked before the cast, which would otherwise wrap silently.
std::int32_t UnixTimestamp(DateTime date) {
    const long long seconds = WholeSecondsSince1970(date);
    if (!std::in_range<std::int32_t>(seconds)) throw std::out_of_range("the date has no 32-bit timestamp");
    return static_cast<std::int32_t>(seconds);
}

// The condition is negated so that NaN, which fails both comparisons, is refused too.
DateTime UnixTimestampToUTC(double seconds) {
    constexpr double kYear1 = -62'135'596'800;
    constexpr double kYear10000 = 253'402'300'800;
    if (!(seconds >= kYear1 && seconds < kYear10000)) throw std::out_of_range("the timestamp is no date");
    return DateTime(chrono::round<DateTime::duration>(chrono::duration<double>(seconds)));
}

DateTime& internetTimeAtStartUp() {
    return Service<SceneStart>().date;
}

}  // namespace orvane::engine::MiscTools
