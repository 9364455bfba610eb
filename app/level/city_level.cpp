/*
 * Turns the generated city into a playable level. `Start` launches the `Run` coroutine, which
 * waits for the engine, lets `PrepareCity` ready the ground, the streets and the traffic, and then
 * lets `WakeGame` switch the game on. From then on it moves one spawn point at a time, while
 * `FixedUpdate` holds the player's active form inside `playArea_`. Until `WakeGame` has filled
 * `forms_`, `ActiveForm` finds nothing and `FixedUpdate` has no effect.
 */
#include "app/level/city_level.h"

#include "engine/core/orvane.h"
#include "engine/transport/traffic/ground_transport.h"
#include "game/kits/traffic_car.h"
#include "game/level/tags.h"
#include "platform/data/fields.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/application.h"
#include "platform/world/log.h"
#include "platform/world/random.h"

namespace orvane::app {
namespace {

using engine::Orvane;

constexpr float kSecondsBetweenSpawnMoves = 0.15f;
constexpr float kSecondsBetweenLooks = 0.12f;
/// A spawn point is of no use when the way to the player is longer than this many times `furthestSpawn`.
constexpr float kLongestDetour = 1.8f;
/// Metres below the surface at which the player has fallen through it.
constexpr float kSunkDepth = 4;

// The tall height range takes in ground at whatever level the city lies. `PrepareCity` later
// lowers the top for the play area.
Bounds Column(const Rect& area) {
    constexpr float kReach = 10000;
    return {FromXZ(area.Min(), -kReach), FromXZ(area.Max(), kReach)};
}

void TagRoads(const Rect& area) {
    for (const Collider* road : CollidersNear(Column(area), Orvane::Instance().LayerMask_OrvaneTransportNetwork))
        road->Object().SetTag(std::string(game::tags::kRoad));
}

void BakeWalkableGround(const Rect& area) {
    const LayerMask ground = Orvane::Instance().LayerMask_OrvaneLanduseEarthWaterTrans;
    // The two masks complement each other, so a layer that is not walkable ground counts as an
    // obstacle.
    BakeNavMesh({.area = Column(area), .walkableLayers = ground, .obstacleLayers = ~ground});
}

/// Gives `object` the tag, the layer and copies of the components of `kit`.
void Equip(SceneObject& object, const SceneObject& kit) {
    // While it is inactive, the components do not wake before they have their fields.
    object.SetActive(false);
    object.SetTag(kit.Tag());
    object.SetLayer(kit.Layer());
    for (const auto& original : kit.Components()) {
        Fields from;
        Fields to;
        original->ListFields(from);
        // The new component has the type of the original, so both lists describe the same members
        // and the values can be copied across.
        object.AddComponent(original->Type()).ListFields(to);
        to.CopyFrom(from, Remap());
    }
    object.SetActive(true);
}

/// The engine's drivers heed nothing on the road by themselves.
Routine WatchTheRoad(engine::GroundTransport& driver, game::TrafficCar& car) {
    // A random first delay spreads the cars' looks over the interval. Without it, cars that start
    // together would all look in the same frame.
    co_await WaitSeconds(RandomRange(0.0f, kSecondsBetweenLooks));
    while (car.IsDriving()) {
        driver.isBlocked = car.MustWait();
        co_await WaitSeconds(kSecondsBetweenLooks);
    }
}

void MakeTrafficCars(const SceneObject& kit) {
    for (engine::GroundTransport* driver : FindComponents<engine::GroundTransport>()) {
        Equip(driver->Object(), kit);
        // The kit brings this component, so `Equip` has to come first.
        auto& car = driver->Object().RequireComponent<game::TrafficCar>();
        car.onStoppedDriving.Subscribe(*driver,
                                       [driver] { driver->vehicleBehaviour = engine::VehicleBehaviour::DEAD; });
        car.StartRoutine(WatchTheRoad(*driver, car));
    }
}

}  // namespace

void CityLevel::ListFields(Fields& fields) {
    fields("game", game);
    fields("loadingScreen", loadingScreen);
    fields("startPoints", startPoints);
    fields("spawnPoints", spawnPoints);
    fields("trafficCar", trafficCar);
    fields("edgeMargin", edgeMargin);
    fields("headroom", headroom);
    fields("nearestSpawn", nearestSpawn);
    fields("furthestSpawn", furthestSpawn);
}

void CityLevel::Start() {
    StartRoutine(Run());
}

void CityLevel::OnDestroy() {
    // `BakeNavMesh` leaves its result outside this component, so destroying the component would
    // not by itself remove the mesh.
    ClearNavMesh();
}

Routine CityLevel::Run() {
    // Until the engine's component has started, the run that has ended may be the last level's.
    do co_await NextFrame();
    while (!Orvane::Instance().HasEnded());

    if (!PrepareCity()) {
        LogError("The level cannot start: its city has no streets.");
        App().MarkFailed();
        App().Quit();
        co_return;
    }
    WakeGame();

    // The spawn points take turns: with 8 children, turn 9 moves child 1, and each child is looked
    // at about every 1.2 seconds. The routine ends for good once there are no children.
    for (std::size_t turn = 0; spawnPoints->ChildCount() > 0; ++turn) {
        co_await WaitSeconds(kSecondsBetweenSpawnMoves);
        MoveNearPlayer(*spawnPoints->Children()[turn % spawnPoints->ChildCount()]);
    }
}

bool CityLevel::PrepareCity() {
    const Rect city = CityArea();
    const Rect inner = Rect::Between(city.Min() + edgeMargin, city.Max() - edgeMargin);
    TagRoads(city);
    BakeWalkableGround(city);
    // The search samples the navigation mesh, so the mesh must be baked by now. It covers only the
    // inner area, which keeps street points `edgeMargin` away from the edge, while the tags and
    // the mesh reach across the whole city.
    streets_ = FindStreetPoints(inner);
    if (streets_.empty()) return false;

    const float highest =
        std::ranges::max(streets_, {}, [](const StreetPoint& at) { return at.position.y; }).position.y;
    // Only the ceiling depends on the streets: with the highest at 60 m and a headroom of 120, it
    // lies at 180 m. The floor stays far down, because `KeepInside` deals with falling by looking
    // for the ground.
    playArea_ = Column(inner);
    playArea_.max.y = highest + headroom;

    // One start point comes back for each child, so this walk along the siblings ends together
    // with the loop.
    SceneObject* marker = startPoints->FirstChild();
    for (const StreetPoint& start : ChooseStartPoints(streets_, inner, startPoints->ChildCount()))
        std::exchange(marker, marker->NextSibling())->SetPose(start.position, LookRotation(start.direction));
    MakeTrafficCars(*trafficCar);
    return true;
}

void CityLevel::WakeGame() {
    // The game is still asleep here, so the search has to include inactive objects.
    for (Rigidbody* body : game->GetComponentsInChildren<Rigidbody>(Inactive::Include))
        if (body->Object().Tag() == game::tags::kPlayer) forms_.emplace_back(body);
    loadingScreen->SetActive(false);
    game->SetActive(true);
    // This must follow the waking of the game, since `MoveNearPlayer` does nothing while no form
    // of the player is active.
    for (SceneObject* spawnPoint : spawnPoints->Children()) MoveNearPlayer(*spawnPoint);
    ready_ = true;
}

Rigidbody* CityLevel::ActiveForm() const {
    // A form may be gone by now, so the reference is tested before the body is asked. If several
    // are active, the first one counts.
    const auto form = std::ranges::find_if(forms_, [](const auto& body) { return body && body->IsActiveAndEnabled(); });
    return form == forms_.end() ? nullptr : form->Get();
}

void CityLevel::MoveNearPlayer(SceneObject& spawnPoint) const {
    const Rigidbody* form = ActiveForm();
    if (!form) return;
    const Vec3 player = form->Object().Position();
    // Tells by how many metres a place misses the band around the player, measured on the level.
    // With a band of 50 to 90, a distance of 30 gives 20, 70 gives 0 and 100 gives 10.
    const auto outOfBand = [&](Vec3 place) {
        const float distance = glm::distance(XZ(place), XZ(player));
        return std::max({0.0f, nearestSpawn - distance, distance - furthestSpawn});
    };

    std::vector<const StreetPoint*> choices;
    for (const StreetPoint& street : streets_)
        if (outOfBand(street.position) == 0) choices.push_back(&street);
    // Deep in a park there may be no street within the band.
    if (choices.empty())
        choices = {
            &*std::ranges::min_element(streets_, {}, [&](const StreetPoint& at) { return outOfBand(at.position); })};
    const Vec3 choice = choices[RandomRange(0, static_cast<int>(choices.size()))]->position;

    const NavPath way = FindNavPath(choice, player);
    const bool leadsToPlayer = way.reachesGoal && way.Length() < kLongestDetour * furthestSpawn;
    // With the default band, a way must be shorter than 162 m to count. A choice without such a
    // way is still taken when the spawn point now misses the band by more than 25 m, which means
    // nearer than 25 m or farther than 115 m. Otherwise the point stays where it is until its next
    // turn.
    if (leadsToPlayer || outOfBand(spawnPoint.Position()) > nearestSpawn / 2) spawnPoint.SetPosition(choice);
}

void CityLevel::FixedUpdate() {
    if (Rigidbody* form = ActiveForm()) KeepInside(*form);
}

void CityLevel::KeepInside(Rigidbody& form) const {
    const Vec3 position = form.Object().Position();
    Vec3 inside = glm::clamp(position, playArea_.min, playArea_.max);
    // The ray starts from the clamped x and z, because beyond the edge there may be no ground to
    // hit.
    const std::optional<RaycastHit> ground = Raycast({{inside.x, playArea_.max.y, inside.z}, kDown}, kInfinity,
                                                     Orvane::Instance().LayerMask_OrvaneLanduseEarthWater);
    // With the ground at 10 m, a player at 7 m is left alone, and one at 5 m is put back at 10 m.
    if (ground && inside.y < ground->point.y - kSunkDepth) inside.y = ground->point.y;
    if (inside == position) return;

    // Each axis of `inward` is 1, 0 or -1, and only speed that leads further out is removed. Past
    // the upper x limit it is -1: a speed of 5 becomes 0, while a speed of -5, which already leads
    // back, is kept.
    const Vec3 inward = glm::sign(inside - position);
    form.SetVelocity(form.Velocity() - inward * glm::min(form.Velocity() * inward, 0.0f));
    form.Object().SetPosition(inside);
}

}  // namespace orvane::app
