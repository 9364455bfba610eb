#include "game/enemies/enemy_pointer.h"

#include "game/combat/damage_manager.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace orvane::game {
namespace {

/// Shares of the screen's size, from its middle. The ring keeps clear of the controls.
constexpr Vec2 kInView{0.48f, 0.46f};
constexpr Vec2 kRing{0.3f, 0.36f};
/// Metres beyond which an enemy is of no concern.
constexpr float kPointerRange = 140;

}  // namespace

void EnemyPointer::ListFields(Fields& fields) {
    fields("arrow", arrow);
    fields("health", health);
}

void EnemyPointer::LateUpdate() {
    const Camera* camera = Camera::Main();
    const std::optional<Placement> screen = PlaceWidget(Object());
    if (!camera || !screen) return;
    const Vec3 enemy = Object().Position();
    const Vec3 fromCamera = enemy - camera->Object().Position();
    const Vec3 seen = camera->WorldToScreenPoint(enemy);
    Vec2 position = (Vec2(seen) - screen->center) / screen->scale;
    const bool inView = seen.z > 0 && glm::all(glm::lessThan(glm::abs(position), kInView * screen->size));
    const bool isCarried = health->Object().Parent() != nullptr;
    const bool isChasing = health->Object().GetComponent<NavAgent>() != nullptr;
    arrow->SetActive(health->hp > 0 && !isCarried && (inView || isChasing) && glm::length(fromCamera) < kPointerRange);

    float turn = 0;
    if (!inView) {
        // As on a map that has the way ahead at its top.
        const float bearing = DeltaAngle(Heading(camera->Object().Forward()), Heading(fromCamera));
        position = Vec2(std::sin(bearing * kDegToRad), -std::cos(bearing * kDegToRad)) * kRing * screen->size;
        turn = 180 - bearing;
    }
    arrow->RequireComponent<RectTransform>().position = position;
    arrow->SetLocalRotation(Euler({0, 0, turn}));
}

}  // namespace orvane::game
