/// Small effects over time, for a component to start. Each ends quietly when its object is destroyed.
#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/world/routine.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine::MiscTools {

/// In a straight line, over so many seconds.
Routine SlideSceneObject(Ref<SceneObject> object, Vec3 endPosition, float timeLength);

/// Shrinks the object to a speck in 2.5 seconds. A copy of `replaceWith`, if given, then stands where it stood.
Routine ShrinkRay(Ref<SceneObject> object, bool KillWhenShrunk, Ref<SceneObject> replaceWith = nullptr);
/// Shrinks it in 1 / `speed` seconds, waits, and grows it back as `SafeScale` finds room.
Routine ShrinkRayTemporary(Ref<SceneObject> object, Vec3 endScale, float effectiveSeconds, float speed);

/// Fades into a state of the animator that `getAnimation` finds. Throws when there is no such state.
Routine PlayAnimation(Ref<SceneObject> object, std::string animationName);

/// Freezes game time, shows the pointer and silences the audio sources; or undoes that.
Routine Pause(bool pause);

/// Sets `internetTimeAtStartUp` from this machine's clock.
Routine fetchCurrentInternetTime();

}  // namespace orvane::engine::MiscTools
