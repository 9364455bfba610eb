#include "engine/core/data_source/custom_file.h"

#include <fmt/core.h>

#include "engine/core/run/messages.h"
#include "engine/mapdata/io/system_file_io.h"
#include "platform/data/fields.h"

namespace orvane::engine {

const std::string& OrvaneCustomFile::DataOverlayFileName() const {
    if (fileName_.empty()) fileName_ = std::filesystem::path(DataOverlayPathName).stem().string();
    return fileName_;
}

bool OrvaneCustomFile::ValidatePathName(std::string& pathFileName) {
    SystemFileIO::EnsurePathInPlatformFormat(pathFileName);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(pathFileName, ignored)) return true;
    ReportMissingMapData(fmt::format("Failed to find specified data overlay file '{}'", pathFileName));
    return false;
}

void OrvaneCustomFile::ListFields(Fields& fields) {
    fields("dataFileType", dataFileType);
    fields("DataOverlayPathName", DataOverlayPathName);
    fields("_dataOverlayPathName", DataOverlayPathName);
    fields("defaultDatapointTemplate", defaultDatapointTemplate);
    fields("scaleMultiplyer", scaleMultiplyer);
    fields("scaleAdjustment", scaleAdjustment);
    fields("importSpecPathName", importSpecPathName);
    fields("autoFitAreaToData", autoFitAreaToData);
}

}  // namespace orvane::engine
