/*
 * Loads the project's custom overlays in their listed order, giving each CSV file a parser of its
 * own and skipping other types with a warning. The label for clicked markers is added after the
 * last file.
 */
#include "engine/mapdata/parsers/local/custom_files_parser.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/parsers/local/csv_parser.h"
#include "platform/data/content_folders.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"

namespace orvane::engine {
namespace {

/// The label that shows the row of the marker that was clicked.
void EnsureReferenceLabel() {
    constexpr std::string_view kTemplatePath = "overlays/InWorldReferenceUI";
    if (!FindContentFile(kTemplatePath, ".json")) return;
    // Looking for an object of the template's name first keeps a repeated load from adding a
    // second label.
    const SceneObject& label = LoadTemplate(kTemplatePath);
    if (!FindObject(label.Name())) Instantiate(label);
}

}  // namespace

Routine GeoDataParser_CustomFiles::LoadMapData(OrvaneProject& project, TileLoadOptions /*options*/) {
    // The CSV parser is not given the project but asks the engine for it, so this comes before the
    // first file.
    project.Activate();
    for (OrvaneCustomFile& file : project.DataSource->customDataOverlays) {
        if (file.dataFileType == CustomFileType::CSV) {
            // The parser lives in this routine's frame, and so outlasts the load that is awaited
            // next.
            GeoDataParser_CSV parser;
            co_await RunPass(parser.LoadMapData(file));
        } else {
            PrintMessage("KML File parser is currently under development, so skipping this file.",
                         ConsoleMessageType::Warning);
        }
    }
    EnsureReferenceLabel();
}

}  // namespace orvane::engine
