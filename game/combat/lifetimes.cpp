/*
 * Two ways of timing an object's removal: one schedules it at start, the other counts down frame
 * by frame.
 */
#include "game/combat/lifetimes.h"

#include "platform/data/fields.h"
#include "platform/world/clock.h"

namespace orvane::game {

void DestroyObject::ListFields(Fields& fields) {
    fields("lifeTime", lifeTime);
}

void DestroyObject::Start() {
    Destroy(Object(), lifeTime);
}

void Projectile::Update() {
    if (timer > 0)
        timer -= DeltaTime();
    else
        Destroy(Object());
}

}  // namespace orvane::game
