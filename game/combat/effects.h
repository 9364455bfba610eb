#pragma once

#include "platform/data/enum_names.h"
#include "platform/world/scene_object.h"

namespace orvane::game {

/// Whose rotation a spawned effect takes: its template's, or that of the object it comes from.
enum class EffectRotations { Effect = 0, Self = 1 };
ORVANE_ENUM_NAMES(EffectRotations, Effect, Self)

inline SceneObject& SpawnEffect(const SceneObject& effect, const SceneObject& source, EffectRotations rotation) {
    return Instantiate(effect, source.Position(), (rotation == EffectRotations::Self ? source : effect).Rotation());
}

inline void DestroyOrDeactivate(SceneObject& object, bool destroy) {
    if (destroy)
        Destroy(object);
    else
        object.SetActive(false);
}

}  // namespace orvane::game
