#pragma once

#include <string>

#include "platform/data/enum_names.h"
#include "platform/world/ref.h"

namespace orvane {
class Fields;
class SceneObject;
}  // namespace orvane

namespace orvane::engine {

enum class CustomFileType { CSV = 0, KML = 1 };
ORVANE_ENUM_NAMES(CustomFileType, CSV, KML)

/// A file of data points to be shown on the map.
class OrvaneCustomFile {
public:
    /// The name without folder and extension. Once it is known it stays, whatever becomes of the path.
    const std::string& DataOverlayFileName() const;

    bool Validate() { return ValidatePathName(DataOverlayPathName); }
    /// Brings the path into this platform's form. False, with an error message, when there is no such file.
    static bool ValidatePathName(std::string& pathFileName);

    void ListFields(Fields& fields);

    CustomFileType dataFileType = CustomFileType::CSV;
    std::string DataOverlayPathName;
    /// Placed for each data point.
    Ref<SceneObject> defaultDatapointTemplate;
    /// A point's copy is scaled by `scaleMultiplyer` * (`scaleAdjustment` + its value).
    double scaleMultiplyer = 10;
    double scaleAdjustment = 1;

    /// A data-source file may set these, but they have no effect.
    std::string importSpecPathName;
    bool autoFitAreaToData = false;

private:
    mutable std::string fileName_;
};

}  // namespace orvane::engine
