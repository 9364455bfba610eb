/*
 * Turns, scales and swaps a panel in the world by its distance from the camera. Start shows the
 * near panel and records its scale and local position, from which later growth is reckoned.
 * LateUpdate measures the distance first, because scaling and swapping both use it. Swaps go
 * through the SwitchBillboards routine, which changes activeBillboard before its wait and turns on
 * the new canvas after it.
 */
#include "game/props/billboard.h"

#include <algorithm>

#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/world/log.h"

namespace orvane::game {
namespace {

/// The share of its starting height by which a panel rises for each step of its scale.
constexpr float kRisePerScale = 0.3f;

}  // namespace

void BillboardPro::ListFields(Fields& fields) {
    fields("billboard", billboard);
    fields("billboardPip", billboardPip);
    fields("showPipAtDistance", showPipAtDistance);
    fields("pipStartDistance", pipStartDistance);
    fields("fadeoutStartDistance", fadeoutStartDistance);
    fields("fadeoutLength", fadeoutLength);
    fields("fadeinStartDistance", fadeinStartDistance);
    fields("applyScaling", applyScaling);
    fields("closestScale", closestScale);
    fields("furthestScale", furthestScale);
    fields("distanceOfClosestScale", distanceOfClosestScale);
    fields("distanceOfFurthestScale", distanceOfFurthestScale);
    fields("applyYHeightScaleAdjustment", applyYHeightScaleAdjustment);
    fields("overrideCamera", overrideCamera);
}

void BillboardPro::Validate(const DataNode& node) {
    if (!billboard) node.Fail("it needs a billboard");
    // UpdateScale divides by it.
    if (distanceOfFurthestScale <= 0) node.Fail("distanceOfFurthestScale must be above 0");
}

void BillboardPro::Start() {
    camera_ = overrideCamera ? overrideCamera.Get() : Camera::Main();
    if (showPipAtDistance && !billboardPip) {
        showPipAtDistance = false;
        LogWarning(
            "BillboardPro: Setting inspector variable showPipAtDistance to false as no billboardPip gameobject was "
            "provided.");
    }
    // The lines below need activeBillboard, so the count is 0 and the routine has no physics step
    // to wait for.
    StartRoutine(SwitchBillboards(billboardPip, billboard, 0));
    if (activeBillboard) {
        startingScale_ = activeBillboard->LocalScale();
        startingPosition_ = activeBillboard->LocalPosition();
    }
    // Replaces whatever value the field was loaded with. The defaults of 6 and 3 give 9 m.
    pipStartDistance = fadeoutStartDistance + fadeoutLength;
}

void BillboardPro::LateUpdate() {
    if (!activeBillboard || !camera_) return;
    distanceFromCamera = glm::distance(activeBillboard->Position(), camera_->Object().Position());
    UpdateRotation();
    if (applyScaling) UpdateScale();
    if (showPipAtDistance) UpdateBillboardObject();
}

void BillboardPro::UpdateRotation() const {
    // Taking the parent's Euler angles from the camera's would be the same only for a parent that stands upright.
    if (const Camera* camera = Camera::Main()) activeBillboard->SetRotation(camera->Object().Rotation());
}

void BillboardPro::UpdateScale() {
    if (!scaled_) return LogWarning("rectTransform is null!");
    // With the defaults, 4.8 m gives (4.8 - 1.3) / 7 = 0.5 and so a factor of 3. Up to 1.3 m the
    // factor stays at 1, and from 8.3 m on at 5.
    const float share = std::clamp((distanceFromCamera - distanceOfClosestScale) / distanceOfFurthestScale, 0.0f, 1.0f);
    currScaleFactor = std::lerp(closestScale, furthestScale, share);
    // Multiplies the starting scale and not the current one, or the growth would compound from
    // frame to frame.
    scaled_->Object().SetLocalScale(startingScale_ * currScaleFactor);
    if (!applyYHeightScaleAdjustment) return;
    // At a factor of 3, a closest scale of 1 and a starting height of 2, the panel rises by 2 * 2
    // * 0.3 = 1.2. A factor below the closest scale never lowers it.
    const float rise = std::max(0.0f, currScaleFactor - closestScale) * startingPosition_.y * kRisePerScale;
    activeBillboard->SetLocalPosition(startingPosition_ + kUp * rise);
}

void BillboardPro::UpdateBillboardObject() {
    const Ref<SceneObject>& wanted = distanceFromCamera < pipStartDistance ? billboard : billboardPip;
    // The comparison keeps a swap from being started again in every frame once activeBillboard has
    // changed.
    if (wanted && activeBillboard != wanted) StartRoutine(SwitchBillboards(activeBillboard, wanted, 1));
}

void BillboardPro::UpdateActiveState() const {
    const bool inRange = fadeinStartDistance < distanceFromCamera && distanceFromCamera < pipStartDistance;
    activeBillboard->SetActive(inRange && !activeBillboard->ActiveSelf());
}

Routine BillboardPro::SwitchBillboards(Ref<SceneObject> offBillboard, Ref<SceneObject> onBillboard,
                                       int waitForPhysicsSteps) {
    // Above 0 while a swap is still waiting for its physics step.
    ++count_CallsToSwitchBillboards;
    if (offBillboard) {
        SetCanvasVisiblity(*offBillboard, false);
        offBillboard->SetActive(false);
    }
    activeBillboard = onBillboard;
    if (onBillboard) {
        SetCanvasVisiblity(*onBillboard, false);
        onBillboard->SetActive(true);
        // Here scaled_ still belongs to the outgoing panel, so the new one takes over its size.
        // Only then may scaled_ move on. On the first call it is unset, and the panel keeps its
        // own scale.
        if (scaled_) onBillboard->SetLocalScale(scaled_->Object().LocalScale());
        scaled_ = onBillboard->GetComponent<RectTransform>();
    }
    if (waitForPhysicsSteps != 0) co_await NextFixedStep();
    // Reads activeBillboard afresh, because another swap may have replaced the panel during the
    // wait.
    if (activeBillboard) SetCanvasVisiblity(*activeBillboard, true);
    --count_CallsToSwitchBillboards;
}

void BillboardPro::SetCanvasVisiblity(const SceneObject& onSceneObject, bool isVisible) {
    if (auto* canvas = onSceneObject.GetComponent<Canvas>()) canvas->SetEnabled(isVisible);
}

}  // namespace orvane::game
