/*
 * Shows text about a map object on a billboard and draws a line from it to the point concerned.
 * Start looks up the widgets and makes the line. Once the engine reports a finished run, Update
 * presents one marker unasked and then answers clicks. Both ways end in Show, which places the
 * billboard, fills in the text and sets the ends of the line.
 */
#include "engine/core/inspection/rendered_objects_inspector.h"

#include "engine/core/inspection/interrogator.h"
#include "engine/core/orvane.h"
#include "engine/foundation/tools/lookup.h"
#include "engine/scene/tiles/rendered_objects.h"
#include "platform/data/fields.h"
#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/graphics.h"
#include "platform/world/log.h"

namespace orvane::engine {

void OrvaneRenderedObjectsInspector::ListFields(Fields& fields) {
    fields("lineColor", lineColor);
    fields("lineWidth", lineWidth);
    fields("lineLength", lineLength);
    fields("maxBillboardHeight", maxBillboardHeight);
    fields("lineStart", lineStart);
}

void OrvaneRenderedObjectsInspector::Start() {
    textOutput_ = Object().GetComponentInChildren<UiText>();
    // Returning here leaves image_ and line_ null as well, and Show then only logs.
    if (!textOutput_) return;
    textOutput_->text.clear();
    image_ = Object().GetComponentInChildren<UiImage>();
    // The image stays hidden until Show has something to put on it.
    if (image_) image_->SetEnabled(false);
    if (!lineStart) lineStart = Object();

    line_ = Object().AddComponent<LineRenderer>();
    line_->startColor = line_->endColor = lineColor;
    line_->startWidth = line_->endWidth = lineWidth;
}

void OrvaneRenderedObjectsInspector::Update() {
    if (!Orvane::Instance().sceneRunning) return;
    // The exchange sets the flag and returns its old value, so the search happens once, even when
    // it finds no marker.
    if (!std::exchange(lookedForMarker_, true)) ShowFirstMarker();
    if (const Pointer& pointer = Input().Primary(); pointer.pressed && !pointer.onWidget)
        ShowWhatIsAt(pointer.position);
    // The line has no points until the first Show. After that its near end follows lineStart as
    // that object moves.
    if (line_ && lineStart && !line_->positions.empty()) line_->positions.front() = lineStart->Position();
}

void OrvaneRenderedObjectsInspector::ShowFirstMarker() {
    const std::vector<OrvaneRenderedObject*> markers = FindComponents<OrvaneRenderedObject>();
    if (!markers.empty()) Show(markers.front()->rawData, markers.front()->Object().Position());
}

void OrvaneRenderedObjectsInspector::ShowWhatIsAt(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // This comes before the ray is cast, so a click that hits nothing changes the limit too. A
    // camera at height 500 gives 250.
    maxBillboardHeight = camera->Object().Position().y / 2;
    const auto hit = Raycast(camera->ScreenPointToRay(screenPoint));
    if (!hit) return;

    // A marker takes precedence; terrain is described only when no marker is found for the hit
    // object.
    if (const auto* marker = MiscTools::findComponent<OrvaneRenderedObject>(hit->Object()))
        Show(marker->rawData, hit->point);
    else if (const auto description = DescribeTerrain(hit->Object().GetComponentInParent<OrvaneRenderedTerrain>()))
        Show(*description, hit->point);
}

void OrvaneRenderedObjectsInspector::Show(const std::string& text, Vec3 point) {
    // A billboard that cannot rise steps aside, so as not to hide the point.
    constexpr float kSideStep = 30;
    if (!textOutput_) {
        LogInfo("{}", text);
        return;
    }
    Vec3 position = point + kUp * lineLength;
    // With a lineLength of 130 and a limit of 200, a point at height 50 puts the billboard at 180,
    // straight above. A point at height 100 would need 230, so it goes to 200 and 30 to the side.
    if (position.y > maxBillboardHeight) position = {position.x - kSideStep, maxBillboardHeight, position.z};
    Object().SetPosition(position);

    textOutput_->text = text;
    if (image_) image_->SetEnabled(true);
    // The object has to be moved before this, because lineStart is often the billboard itself and
    // its new position is wanted here.
    if (line_) line_->positions = {lineStart ? lineStart->Position() : position, point};
}

}  // namespace orvane::engine
