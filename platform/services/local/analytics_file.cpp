/*
 * Keeps analytics events in a local text file. The availability check creates the data folder if
 * need be, and reports failure by its result.
 */
#include "platform/services/local/analytics_file.h"

#include <stdexcept>

#include "platform/storage/files.h"

namespace orvane {

bool AnalyticsFile::IsAvailable() {
    std::error_code failure;
    std::filesystem::create_directories(DataFolder(), failure);
    return !failure;
}

void AnalyticsFile::LogEvent(std::string_view name) {
    // A line break inside a name would read as two events in the log.
    if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("the name of an event is one line");
    AppendToFile(DataFolder() / "analytics.log", std::string(name) + '\n');
}

}  // namespace orvane
