/*
 * Builds a world with a small screen and one camera, and turns captured frames into colours that a
 * test can check. A test places shapes with Put, calls Draw to capture the screen into picture,
 * and then reads it by world point or by pixel. Readings come from the last capture, but world
 * points are projected with the camera as it stands now, so a change to the scene or the camera
 * needs a new Draw first.
 */
#pragma once

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/world_test.h"

namespace orvane::test {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// A small screen, and a camera on black that looks north at the origin from 10 m.
class PictureTest : public WorldTest {
protected:
    PictureTest() {
        display.Resize(200, 160);
        camera.clear = CameraClear::SolidColor;
        camera.Object().SetPosition({0, 0, -10});
    }

    static std::shared_ptr<Material> Unlit(Color color, BlendMode blend = BlendMode::Opaque) {
        return std::make_shared<Material>(Material{.color = color, .unlit = true, .blend = blend});
    }

    static MeshRenderer& Put(PrimitiveType shape, Vec3 position, Vec3 scale, std::shared_ptr<Material> material) {
        SceneObject& object = CreatePrimitive(shape);
        object.SetLocalPose(position, Quat(), scale);
        auto& renderer = object.RequireComponent<MeshRenderer>();
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    void Draw() { picture = display.Capture(); }

    Color ColorAt(Vec3 world) const {
        const Vec3 point = camera.WorldToScreenPoint(world);
        // Pixels lie row by row: on a screen 200 wide, the point (100.4, 80.7) reads index 80 *
        // 200 + 100 = 16100. The point must be on the screen, as one past the right edge would
        // read from the next row.
        return ToColor(picture.Pixels().at(static_cast<int>(point.y) * picture.Width() + static_cast<int>(point.x)));
    }

    static testing::AssertionResult Matches(Color actual, Color expected) {
        return Near({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.08f);
    }
    testing::AssertionResult Shows(Vec3 world, Color color) const { return Matches(ColorAt(world), color); }
    testing::AssertionResult Shows(int x, int y, Color color) const {
        return Matches(ToColor(picture.At(x, y)), color);
    }

    /// The box round the pixels that are mostly of a colour.
    Bounds InkOf(Color color) const {
        // Stays empty when no pixel matches. Otherwise its corners are pixel indexes, not world
        // positions.
        Bounds ink;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (Shows(x, y, color)) ink.Encapsulate(Vec3(x, y, 0));
        return ink;
    }

    Display& display = Service<Display>();
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Image picture;
};

}  // namespace orvane::test
