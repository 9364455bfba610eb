#pragma once

#include <string_view>

#include "platform/world/component.h"

namespace orvane {
class Camera;
class TextMesh;
}  // namespace orvane

namespace orvane::engine {

/// Shows the engine's messages as 3D text, when `Orvane::printToSceneView` is on and names it.
class SceneViewDisplayText final : public Component {
public:
    static SceneViewDisplayText& CreateSceneViewDisplayText();

    /// Breaks lines between words; between characters when asked, or when a word is too wide by itself.
    void SetTextWrapped(std::string_view text, bool splitOnChar = false, int iter = 0);
    /// For an editor to call when it draws its view.
    void OnDrawSceneView(const Camera* currentCamera) const;

    void ListFields(Fields& fields) override;
    void Awake() override;

    /// Half the width of a line, in metres.
    float rowLimit = 160;

private:
    bool IsTooWide() const;

    Ref<TextMesh> textMesh_;
};

}  // namespace orvane::engine
