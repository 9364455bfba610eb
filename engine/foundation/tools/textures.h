/// Reading and painting textures. Pixel positions start at the bottom left, and an edit shows in the next frame.
/// Those that take an object work on the main texture of its material, and throw when there is none.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/world/routine.h"

namespace orvane {
class SceneObject;
class Texture;
struct Material;
}  // namespace orvane

namespace orvane::engine::MiscTools {

/// Shows materials on a plane sized by the first one's texture, for debugging. Throws when there is no such texture.
SceneObject& RenderAsTile(const std::vector<std::shared_ptr<Material>>& materials, Vec3 position);

/// A copy of what a camera last drew into its target.
std::shared_ptr<Texture> GetRTPixels(const Texture& renderTexture);
/// By the nearest pixel. Throws for an empty source or an impossible size.
std::shared_ptr<Texture> RescaleTexture2D(const Texture& source, int width, int height);
/// The first such pixel, row by row from the bottom.
std::optional<Color> TryGetPixelNotOfColor(Color allowed, const Texture& texture);

void FillTexture2D(Texture& texture, Color color);
void ConvertToWebSafeColors(Texture& texture);

/// Fills a rectangle of the brush's size around a pixel. It is cut before the texture's last row and column.
void DrawOnTextureUnsafe(Texture& texture, Vec2 position, Vec2 brushSize, Color color);
/// A side of the brush below 2 paints one pixel.
void DrawOnSceneObject(const SceneObject& object, Vec2 position, Vec2 brushSize, Color color);
/// These two paint at least two pixels a side, and say in the log what they do.
void DrawOnSceneObject_old(const SceneObject& object, Vec2 position, Vec2 brushSize, Color color);
Routine DrawOnSceneObject_Async(Ref<SceneObject> object, Vec2 position, Vec2 brushSize, Color color);
/// With a brush as large as the texture.
void PaintSceneObject(const SceneObject& object, Color color);
/// Has the texture sent to the graphics card again.
void ApplySceneObjectTexture(const SceneObject& object);

}  // namespace orvane::engine::MiscTools
