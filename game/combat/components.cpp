/*
 * Registers the combat components in a single call, so that its callers need not include the
 * header of each one.
 */
#include "game/combat/components.h"

#include "game/combat/damage.h"
#include "game/combat/damage_manager.h"
#include "game/combat/impacts.h"
#include "game/combat/lifetimes.h"

namespace orvane::game {

void RegisterCombatComponents() {
    RegisterComponents<DamageManager, DamageManager2, Damage, KickImact, CollisionDetect, CrashDamage, DestroyObject,
                       Projectile>();
}

}  // namespace orvane::game
