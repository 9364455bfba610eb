#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane {
class LineRenderer;
class UiImage;
class UiText;
}  // namespace orvane

namespace orvane::engine {

/// A billboard that shows the data of the marker or the terrain that was clicked, with a line down to it.
/// It takes the first text and the first image below its object; without a text it writes to the log.
class OrvaneRenderedObjectsInspector final : public Component {
public:
    void Show(const std::string& text, Vec3 point);

    void ListFields(Fields& fields) override;
    void Start() override;
    void Update() override;

    Color lineColor = kBlack;
    float lineWidth = 1.5f;
    /// Metres that the billboard stands above the point.
    float lineLength = 130;
    /// Half the camera's height, from the first click on.
    float maxBillboardHeight = 200;
    /// The billboard itself, unless it is set.
    Ref<SceneObject> lineStart;

private:
    void ShowFirstMarker();
    void ShowWhatIsAt(Vec2 screenPoint);

    Ref<LineRenderer> line_;
    Ref<UiText> textOutput_;
    Ref<UiImage> image_;
    bool lookedForMarker_ = false;
};

}  // namespace orvane::engine
