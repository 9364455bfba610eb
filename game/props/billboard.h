#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane {
class Camera;
class RectTransform;
}  // namespace orvane

namespace orvane::game {

/// Keeps a panel in the world facing the camera, grows it with distance so that it stays readable, and swaps it for a
/// small one, the pip, when the camera is far away. Distances are metres from the camera.
class BillboardPro final : public Component {
public:
    void UpdateRotation() const;
    void UpdateScale();
    void UpdateBillboardObject();
    /// Hides the active panel, unless it is hidden and within its range: then it is shown.
    void UpdateActiveState() const;
    /// The incoming panel's canvas stays off until it has its scale: for one physics step, unless the count is 0.
    Routine SwitchBillboards(Ref<SceneObject> offBillboard, Ref<SceneObject> onBillboard, int waitForPhysicsSteps);
    static void SetCanvasVisiblity(const SceneObject& onSceneObject, bool isVisible);

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Start() override;
    void LateUpdate() override;

    Ref<SceneObject> billboard;
    Ref<SceneObject> billboardPip;
    bool showPipAtDistance = true;
    /// The pip shows from the sum of these two on.
    float fadeoutStartDistance = 6;
    float fadeoutLength = 3;
    /// Where the range of `UpdateActiveState` begins.
    float fadeinStartDistance = 0.05f;

    bool applyScaling = true;
    float closestScale = 1;
    float furthestScale = 5;
    float distanceOfClosestScale = 1.3f;
    /// Counted from `distanceOfClosestScale`.
    float distanceOfFurthestScale = 7;
    /// Raises the panel as it grows.
    bool applyYHeightScaleAdjustment = true;
    /// Distances are measured to this one, when it is set, and not to the main camera.
    Ref<Camera> overrideCamera;

    Ref<SceneObject> activeBillboard;
    float pipStartDistance = 3;
    float distanceFromCamera = 0;
    float currScaleFactor = 1;
    int count_CallsToSwitchBillboards = 0;

private:
    Ref<Camera> camera_;
    Ref<RectTransform> scaled_;
    Vec3 startingScale_{1};
    Vec3 startingPosition_{0};
};

}  // namespace orvane::game
