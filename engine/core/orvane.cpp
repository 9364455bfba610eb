/*
 * Answers questions about the engine's current setup and carries out object operations that an
 * editor may want to handle itself. The data source and the editor may both be null, and the
 * methods here that use them have an answer for that case.
 */
#include "engine/core/orvane.h"

#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/system_default.h"
#include "engine/core/settings/theme_interface.h"
#include "engine/scene/geo_renderer_poly_clipper.h"

namespace orvane::engine {

OrvaneProject& Orvane::Project() const {
    if (!ProjectManager.ActiveProject) throw DeadReference();
    return *ProjectManager.ActiveProject;
}

// Each call makes a new renderer and lets go of the previous one, so a reference from an earlier
// call may no longer be valid.
GeoRenderer& Orvane::GetGeorenderer() {
    // The automatic choice overwrites the rendererType setting. A missing data source counts as
    // one without a terrain height server.
    if (autoSelectRenderer) rendererType = RendererFor(dataSource && dataSource->useTerrainHeightServer);
    if (rendererType == OrvaneRendererType::HighDefClipper)
        geoRenderer = std::make_shared<GeoRenderer_PolyClipper>();
    else
        geoRenderer = std::make_shared<GeoRenderer_LowDefPoly>();
    return *geoRenderer;
}

bool Orvane::CacheIsEnabled() const {
    // Without a data source the cache counts as enabled.
    return !dataSource || dataSource->cacheIsEnabled;
}

std::shared_ptr<OrvaneDataSourceInterface> Orvane::GetSystemDefaultDataSourceObject() {
    return FindSystemDefault<OrvaneDataSourceInterface>("SystemDefaultDataSource/DefaultDataSource");
}

std::shared_ptr<OrvaneThemeInterface> Orvane::GetSystemDefaultThemeObject() {
    return FindSystemDefault<OrvaneThemeInterface>("SystemDefaultTheme/DefaultTheme");
}

bool Orvane::IsPlatformInPlayMode() const {
    return orvaneEditor && orvaneEditor->IsEditorInPlayMode();
}

void Orvane::DestroyObjectImmediate(SceneObject* object) const {
    if (!object) return;
    // An editor, when present, does the destroying in its own way.
    if (orvaneEditor)
        orvaneEditor->DestroyObjectImmediate(*object);
    else
        DestroyImmediate(*object);
}

bool Orvane::RegisterCreatedObjectUndo(SceneObject& object, std::string_view operationToUndo) const {
    if (orvaneEditor) orvaneEditor->RegisterCreatedObjectUndo(object, operationToUndo);
    // The result tells whether there was an editor to register with, not how the registration
    // went.
    return static_cast<bool>(orvaneEditor);
}

}  // namespace orvane::engine
