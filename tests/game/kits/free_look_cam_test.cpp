#include "game/kits/free_look_cam.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "tests/support/arena_test.h"
#include "tests/support/terrain.h"

namespace orvane::game {
namespace {

struct Block {
    Vec3 center;
    Vec3 size;
    /// Degrees about the vertical.
    float turn = 0;
    std::string_view layer = "OrvaneBuilding";
};

/// Seen from the start, where the player stands at the origin facing north, along +z, with the camera behind.
struct Place {
    std::string_view name;
    std::vector<Block> blocks;
    /// Of the framing's distance, what the camera keeps at rest.
    float keptShare = 0.9f;
    /// The key that walks the form into the wall; none for a form that stands against one.
    std::string walk = "W";
};

// Most end in a wall across the way, 25 m ahead.
constexpr Block kWallAhead{{0, 10, 26}, {80, 20, 2}};
const Place kPlaces[] = {
    {"AWall", {kWallAhead}},
    // A wall on the right, some 2 m off and a little askew, as facades are, that meets the one ahead.
    {"ACorner", {kWallAhead, {{3.2f, 10, 12}, {2, 20, 28}, 2}}},
    // As at the end of a street whose facade stops short of the house across it, leaving a recess to the right.
    {"ARecess", {kWallAhead, {{3.5f, 10, 9.5f}, {2, 20, 23}}}},
    // Under a deck whose underside is 8 m up: a bridge that clears the robot by 2 m.
    {"ALowCeiling", {kWallAhead, {{0, 9, 12}, {30, 2, 30}, 0, "OrvaneTransportNetwork"}}, 0.5f},
    // Just behind the form, where the camera would be.
    {"AWallBehind", {{{0, 10, -3.5f}, {80, 20, 2}}}, 0.5f, ""},
};

/// A form and the key that it takes to become it.
struct Form {
    std::string_view name;
    std::string key;
};

const Form kForms[] = {{"Robot", ""}, {"Car", "T"}, {"Dragon", "G"}};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

class FreeLookCamTest : public test::ArenaTest, public testing::WithParamInterface<std::tuple<Form, Place>> {
protected:
    void SetUp() override { Play(); }

    static FreeLookCam& Rig() { return The<FreeLookCam>("Main Camera"); }
    /// The form that the camera follows.
    static SceneObject& Subject() { return Rig().target->GetComponentInParent<CameraFraming>()->Object(); }

    /// Whether the player sees the form well: what the camera follows is near the middle of the picture, nothing
    /// stands between them, and the lens is not inside anything.
    static testing::AssertionResult FramesItsForm() {
        const Camera& camera = Rig().Object().RequireComponent<Camera>();
        const SceneObject& form = Subject();
        const Vec3 lens = camera.Object().Position();
        const Vec3 followed = Rig().target->Position();
        const Vec3 seen = camera.WorldToViewportPoint(followed);
        const auto result = [&](std::string_view what) {
            return testing::AssertionFailure() << what << ": the camera at " << ToString(lens) << " follows "
                                               << ToString(followed) << ", which shows at " << ToString(seen);
        };
        if (seen.z <= camera.nearClipPlane || std::abs(seen.x - 0.5f) > 0.25f || std::abs(seen.y - 0.5f) > 0.25f)
            return result("off the middle of the picture");
        const auto isNotTheForm = [&](const Collider& collider) { return !collider.Object().IsWithin(form); };
        const Vec3 sight = followed - lens;
        if (const auto hit = Raycast({lens, sight}, glm::length(sight), kAllLayers, isNotTheForm))
            return result(fmt::format("hidden by {} at {}", hit->Object().Name(), ToString(hit->point)));
        for (const Collider* inside : OverlapSphere(lens, camera.nearClipPlane))
            if (isNotTheForm(*inside)) return result(fmt::format("inside {}", inside->Object().Name()));
        return testing::AssertionSuccess();
    }
};

TEST_P(FreeLookCamTest, KeepsAFormAtAWallInSightNearTheMiddleAndNotTooClose) {
    const auto& [form, place] = GetParam();
    for (const Block& block : place.blocks)
        test::AddBox(block.center, block.size, LayerFromName(block.layer))
            .Object()
            .SetRotation(Euler({0, block.turn, 0}));
    if (!form.key.empty()) Press(form.key, 2.5f);

    if (!place.walk.empty()) SetKey(place.walk, true);
    StepSeconds(4);
    ASSERT_FALSE(OverlapSphere(Subject().Position() + kUp, 3.5f, LayerMask::Named({"OrvaneBuilding"})).empty())
        << form.name << " did not get to the wall";
    // Pressed against it, or standing.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        ASSERT_TRUE(FramesItsForm()) << "in frame " << frame << " against the wall";
    }
    if (!place.walk.empty()) SetKey(place.walk, false);
    StepSeconds(2);
    EXPECT_TRUE(FramesItsForm()) << "at rest";
    // As far back as the way behind allows, so that the form does not fill the picture.
    EXPECT_GT(glm::distance(Rig().Object().Position(), Rig().target->Position()),
              Subject().RequireComponent<CameraFraming>().distance * place.keptShare);
}

INSTANTIATE_TEST_SUITE_P(, FreeLookCamTest, testing::Combine(testing::ValuesIn(kForms), testing::ValuesIn(kPlaces)),
                         [](const auto& info) {
                             return fmt::format("{}At{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace orvane::game
