/*
 * Spreads a pair of wings when a trigger leaves a collider tagged as road and folds them when it
 * enters one, while other colliders change nothing. A separate component turns its object steadily
 * about the x axis.
 */
#include "game/props/fittings.h"

#include "game/level/tags.h"
#include "platform/data/fields.h"
#include "platform/physics/collider.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"

namespace orvane::game {

void TriggerWings::ListFields(Fields& fields) {
    fields("wing1", wing1);
    fields("wing2", wing2);
}

void TriggerWings::OnTriggerEnter(Collider& other) {
    LogInfo("nontag");
    SpreadOver(other, false);
}

void TriggerWings::OnTriggerExit(Collider& other) {
    LogInfo("nontag1");
    SpreadOver(other, true);
}

void TriggerWings::SpreadOver(const Collider& other, bool spread) const {
    if (other.Object().Tag() != tags::kRoad) return;
    Log(LogLevel::Info, spread ? "Fly" : "OnRoad");
    wing1->SetActive(spread);
    wing2->SetActive(spread);
}

void Movewings::ListFields(Fields& fields) {
    fields("speed", speed);
}

void Movewings::Update() {
    // Scaled by the frame time, so a speed of 90 makes a quarter turn each second at any frame
    // rate.
    Object().Rotate(kRight * (speed * DeltaTime()));
}

}  // namespace orvane::game
