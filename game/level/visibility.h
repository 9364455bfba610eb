#pragma once

#include "platform/world/scene_object.h"

namespace orvane::game {

/// Shows or hides an object that a scene may have left unset.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShowing(const Ref<SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace orvane::game
