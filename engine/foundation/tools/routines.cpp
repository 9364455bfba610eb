/*
 * Runs effects that spread over frames or fixed steps as coroutines. The two shrinking effects
 * share `ScaleOverFixedSteps`, which takes the rescaling function as a parameter: `ScaleAtOnce`
 * never refuses, while `SafeScale` may. An object can be destroyed during any wait, so its `Ref`
 * is tested again before it is used. `Pause` keeps its list in a service, because silencing and
 * resuming are separate calls.
 */
#include "engine/foundation/tools/routines.h"

#include "engine/foundation/tools/dates.h"
#include "engine/foundation/tools/lookup.h"
#include "engine/foundation/tools/probes.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/world/clock.h"
#include "platform/world/log.h"
#include "platform/world/service.h"

namespace orvane::engine::MiscTools {
namespace {

struct PausedAudio {
    std::vector<Ref<AudioSource>> sources;
};

bool ScaleAtOnce(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(scale);
    return true;
}

/// A step that `rescale` refuses is tried again.
Routine ScaleOverFixedSteps(Ref<SceneObject> object, Vec3 to, float sharePerSecond,
                            bool (*rescale)(SceneObject&, Vec3)) {
    // At 0.4 a second and steps of 0.02 seconds, the share grows by 0.008, which takes about 125
    // steps.
    if (!object) co_return;
    const Vec3 from = object->LocalScale();
    for (float share = 0; share < 1;) {
        co_await NextFixedStep();
        if (!object) co_return;
        const float next = share + DeltaTime() * sharePerSecond;
        // The share advances only on success, so a refusal holds the scale where it is, for as
        // long as the refusals last.
        if (rescale(*object, Lerp(from, to, next))) share = next;
    }
}

}  // namespace

Routine SlideSceneObject(Ref<SceneObject> object, Vec3 endPosition, float timeLength) {
    if (!object) co_return;
    const Vec3 start = object->Position();
    for (float share = 0; share < 1 && object;) {
        // A length of zero or less finishes in one move and avoids the division.
        share += timeLength > 0 ? DeltaTime() / timeLength : 1;
        object->SetPosition(Lerp(start, endPosition, share));
        co_await NextFrame();
    }
}

Routine ShrinkRay(Ref<SceneObject> object, bool KillWhenShrunk, Ref<SceneObject> replaceWith) {
    if (!object) co_return;
    // Read before the wait, since the object may be gone when the replacement is placed.
    const Vec3 position = object->Position();
    // Normalizing keeps the proportions: a scale of (2, 2, 1) has length 3 and ends near (0.067,
    // 0.067, 0.033).
    const Vec3 speck = Normalized(object->LocalScale()) * 0.1f;
    co_await ScaleOverFixedSteps(object, speck, 0.4f, ScaleAtOnce);
    if (KillWhenShrunk && object) Destroy(*object);
    if (replaceWith) Instantiate(*replaceWith, position, LookRotation(position));
}

Routine ShrinkRayTemporary(Ref<SceneObject> object, Vec3 endScale, float effectiveSeconds, float speed) {
    // Without a positive speed the share would never reach 1 and the scaling would not end.
    if (!object || !(speed > 0)) co_return;
    const Vec3 startScale = object->LocalScale();
    co_await ScaleOverFixedSteps(object, endScale, speed, ScaleAtOnce);
    co_await WaitSeconds(effectiveSeconds);
    co_await ScaleOverFixedSteps(object, startScale, speed, SafeScale);
    if (object) LogInfo("safe scale complete with startScale = {}", ToString(startScale));
}

Routine PlayAnimation(Ref<SceneObject> object, std::string animationName) {
    if (!object) co_return;
    Animator* animator = getAnimation(*object);
    if (!animator || !animator->CrossFade(animationName))
        throw std::invalid_argument(
            fmt::format("'{}' has no animation component that can play '{}'", object->Name(), animationName));
    co_await NextFrame();
}

Routine Pause(bool pause) {
    Time().timeScale = pause ? 0 : 1;
    Input().cursorVisible = pause;
    std::vector<Ref<AudioSource>>& paused = Service<PausedAudio>().sources;
    if (pause) {
        for (AudioSource* source : FindComponents<AudioSource>()) {
            // Sources that are silent already stay off the list, so resuming does not start them.
            if (!source->IsPlaying()) continue;
            source->Pause();
            paused.emplace_back(source);
        }
        co_return;
    }
    co_await NextFrame();
    // The exchange empties the list before anything plays, so a second resume finds nothing to
    // start again.
    for (const Ref<AudioSource>& source : std::exchange(paused, {}))
        if (source) source->Play();
}

Routine fetchCurrentInternetTime() {
    const std::chrono::duration<double> sinceLoad(Time().timeSinceSceneLoad);
    // Counts back from now: 30 seconds after the load, at 12:00:30, it stores 12:00:00.
    internetTimeAtStartUp() = UtcNow() - std::chrono::round<DateTime::duration>(sinceLoad);
    co_return;
}

}  // namespace orvane::engine::MiscTools
