#include "engine/core/components.h"

#include "engine/core/camera/orbiter.h"
#include "engine/core/diagnostics/mesh_former.h"
#include "engine/core/diagnostics/scene_view_display_text.h"
#include "engine/core/inspection/interrogator.h"
#include "engine/core/inspection/rendered_objects_inspector.h"
#include "engine/core/inspection/screen_shooter.h"
#include "engine/core/inspection/show_position.h"
#include "engine/core/orvane_interface.h"

namespace orvane::engine {

void RegisterCoreComponents() {
    RegisterComponents<OrvaneInterface, Orbiter, CameraDrone>();
    RegisterComponents<OrvaneInterrogator, OrvaneRenderedObjectsInspector, ScreenShooter, ShowOrvanePosition>();
    RegisterComponents<MeshFormer, SceneViewDisplayText>();
}

}  // namespace orvane::engine
