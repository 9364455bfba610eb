/// What a run does to the main camera.
#include "engine/core/camera/orbiter.h"
#include "engine/core/orvane.h"
#include "platform/render/camera.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {
namespace {

Camera* FindMainCamera() {
    if (Camera* camera = Camera::Main()) return camera;
    const SceneObject* holder = FindObject("Main Camera");
    return holder ? holder->GetComponentInChildren<Camera>(Inactive::Include) : nullptr;
}

}  // namespace

void Orvane::CheckCameraState(bool isEnabled) {
    if (!mainCamera) {
        hiddenCameraMask_.reset();
        mainCamera = FindMainCamera();
    }
    if (!mainCamera) {
        PrintMessage("No camera was found in the scene.", ConsoleMessageType::Warning);
        return;
    }
    const bool shouldHide = noRenderUntilCompletion && !isEnabled;
    if (shouldHide != hiddenCameraMask_.has_value()) ToggleCameraMode();
    if (includeCameraDrone && !shouldHide) mainCamera->Object().GetOrAddComponent<CameraDrone>().isOrbiting = true;
}

void Orvane::ToggleCameraMode() {
    if (hiddenCameraMask_)
        RestoreCameraMask();
    else if (mainCamera)
        hiddenCameraMask_ = std::exchange(mainCamera->cullingMask, LayerMask::Of(LayerFromName("UI")));
}

void Orvane::RestoreCameraMask() {
    if (hiddenCameraMask_ && mainCamera) mainCamera->cullingMask = *hiddenCameraMask_;
    hiddenCameraMask_.reset();
}

}  // namespace orvane::engine
