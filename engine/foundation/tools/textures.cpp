/*
 * Reads, copies and paints textures pixel by pixel. Brush painting runs through `BrushArea`, which
 * places the rectangle and cuts it to the texture, and then `FillArea`, which writes the pixels.
 * The functions that take an object first find its texture with `MainTextureOf`, and they differ
 * in how they treat a very small brush. Work on a whole texture builds or copies an image and sets
 * it in one go.
 */
#include "engine/foundation/tools/textures.h"

#include "engine/foundation/geometry/orvane_rect.h"
#include "engine/foundation/tools/colors.h"
#include "engine/foundation/tools/materials.h"
#include "platform/assets/texture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {
namespace {

// The threshold is tested for each side separately.
constexpr Vec2 kLeastWideBrush{2};

std::shared_ptr<Texture> MainTextureOf(const SceneObject& object) {
    const std::shared_ptr<Material> material = GetSceneObjectMaterial(object);
    if (material && material->mainTexture) return material->mainTexture;
    throw std::invalid_argument(fmt::format("'{}' has no texture to paint on", object.Name()));
}

// Dropping the fraction first centres the brush on a whole pixel: position 10.7 with a side of 4
// spans 8 to 12 before the cut.
OrvaneRect BrushArea(const Texture& texture, Vec2 position, Vec2 brushSize) {
    const Vec2 min = glm::trunc(position) - brushSize * 0.5f;
    const Vec2 max = glm::trunc(position) + brushSize * 0.5f;
    return OrvaneRect(min.x, min.y, max.x, max.y).ConstrainToTextureSize(texture);
}

/// Gives the number of pixels.
int FillArea(Texture& texture, const OrvaneRect& area, Color color) {
    // Covers a brush that has less than a pixel left after the cut.
    if (!(area.width >= 1 && area.height >= 1)) return 0;
    // Fractions are dropped here: an area from 8.5 to 11.5 starts at 8 and paints 8, 9 and 10.
    const glm::ivec2 corner(area.xMin, area.yMin);
    const glm::ivec2 size(area.width, area.height);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) texture.SetPixel(corner.x + x, corner.y + y, color);
    return size.x * size.y;
}

}  // namespace

SceneObject& RenderAsTile(const std::vector<std::shared_ptr<Material>>& materials, Vec3 position) {
    constexpr float kUnitsPerTexel = 0.075f;
    // Only the first material is checked, since it alone gives the size and the name.
    if (materials.empty() || !materials.front() || !materials.front()->mainTexture)
        throw std::invalid_argument("a tile is shown at the size of a texture, and there is none");
    const Texture& texture = *materials.front()->mainTexture;

    SceneObject& plane = CreatePrimitive(PrimitiveType::Plane);
    plane.SetName("Plane_" + materials.front()->name);
    // A texture of 64 by 64 gives a scale of 4.8 along x and z, with 1 for the height.
    plane.SetLocalPose(position, AngleAxis(180, kUp),
                       FromXZ(Vec2(texture.Width(), texture.Height()) * kUnitsPerTexel, 1));
    plane.RequireComponent<MeshRenderer>().SetMaterials(materials);
    return plane;
}

std::shared_ptr<Texture> GetRTPixels(const Texture& renderTexture) {
    return std::make_shared<Texture>(renderTexture.GetImage());
}

std::shared_ptr<Texture> RescaleTexture2D(const Texture& source, int width, int height) {
    if (source.GetImage().IsEmpty()) throw std::invalid_argument("an empty texture cannot be rescaled");
    auto scaled = std::make_shared<Texture>(width, height);
    // Multiplying before the whole-number division matters, as `x / width` alone would be 0
    // throughout. From 4 pixels to 2, columns 0 and 1 read 0 and 2, and the index stays below the
    // source's width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            scaled->SetPixel(x, y, source.GetPixel(x * source.Width() / width, y * source.Height() / height));
    return scaled;
}

std::optional<Color> TryGetPixelNotOfColor(Color allowed, const Texture& texture) {
    // The comparison below is exact, so the allowed colour takes the same trip through 32 bits;
    // otherwise the loss of precision could make a matching pixel look different.
    const Color stored = ToColor(ToColor32(allowed));
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            if (texture.GetPixel(x, y) != stored) return texture.GetPixel(x, y);
    return std::nullopt;
}

void FillTexture2D(Texture& texture, Color color) {
    texture.SetImage(Image(texture.Width(), texture.Height(), ToColor32(color)));
}

void ConvertToWebSafeColors(Texture& texture) {
    // Works on a copy, so the texture changes once, at the end.
    Image image = texture.GetImage();
    for (Color32& pixel : std::span(image.Data(), image.Pixels().size()))
        pixel = ToColor32(GetWebSafeColor(ToColor(pixel)));
    texture.SetImage(std::move(image));
}

void DrawOnTextureUnsafe(Texture& texture, Vec2 position, Vec2 brushSize, Color color) {
    FillArea(texture, BrushArea(texture, position, brushSize), color);
}

void DrawOnSceneObject(const SceneObject& object, Vec2 position, Vec2 brushSize, Color color) {
    // The mix picks side by side: a brush of (1.5, 6) becomes (1, 6), while a side of exactly 2
    // stays.
    const Vec2 size = glm::mix(brushSize, Vec2(1), glm::lessThan(brushSize, kLeastWideBrush));
    DrawOnTextureUnsafe(*MainTextureOf(object), position, size, color);
}

void DrawOnSceneObject_old(const SceneObject& object, Vec2 position, Vec2 brushSize, Color color) {
    Texture& texture = *MainTextureOf(object);
    // Here a brush of (1.5, 6) becomes (2, 6).
    const OrvaneRect area = BrushArea(texture, position, glm::max(brushSize, kLeastWideBrush));
    // The painting happens inside this call, as the argument that gives `colSize`; removing the
    // log line would remove the painting too.
    LogInfo("tex.SetPixels() rect size = {}, texture width = {}, texture height = {}, colSize={}", area.ToString(),
            texture.Width(), texture.Height(), FillArea(texture, area, color));
}

Routine DrawOnSceneObject_Async(Ref<SceneObject> object, Vec2 position, Vec2 brushSize, Color color) {
    LogInfo("looking for the texture.");
    co_await NextFixedStep();
    if (!object) co_return;
    // Holding the pointer keeps the texture alive over the next wait, so the painting no longer
    // depends on the object.
    const std::shared_ptr<Texture> texture = MainTextureOf(*object);

    LogInfo("setting the pixels.");
    co_await NextFixedStep();
    DrawOnTextureUnsafe(*texture, position, glm::max(brushSize, kLeastWideBrush), color);
    LogInfo("end of draw.");
}

// Goes through the ordinary brush, so the same cut at the edges applies.
void PaintSceneObject(const SceneObject& object, Color color) {
    const Texture& texture = *MainTextureOf(object);
    const Vec2 size(texture.Width(), texture.Height());
    DrawOnSceneObject(object, size * 0.5f, size, color);
}

void ApplySceneObjectTexture(const SceneObject& object) {
    Texture& texture = *MainTextureOf(object);
    // The pixels stay as they are; setting the image is what counts.
    texture.SetImage(texture.GetImage());
}

}  // namespace orvane::engine::MiscTools
