#pragma once

#include "platform/world/ref.h"
#include "platform/world/service.h"

namespace orvane::game {

/// The handle to the one `T` of the current scene, which that component sets. It is empty once the scene has gone.
template <class T>
Ref<T>& SceneInstance() {
    return Service<Ref<T>>();
}

}  // namespace orvane::game
