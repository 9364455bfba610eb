/*
 * Runs routines so that an unexpected exception becomes a reported failure instead of ending the
 * run. Passes go to the editor when there is one and otherwise run in place.
 */
#include "engine/core/run/routine_runner.h"

#include "engine/core/orvane.h"
#include "platform/data/data_node.h"
#include "platform/world/application.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

Routine Guarded(Routine routine) {
    try {
        co_await std::move(routine);
    } catch (const SettingsError&) {
        // Unusable settings are not a failed pass, so they go on to whoever awaits the routine.
        throw;
    } catch (const std::exception& error) {
        ReportFailure(RunFailure::EscapedException, fmt::format("A routine failed: {}", error.what()));
    }
}

}  // namespace

Routine RunPass(Routine pass) {
    Orvane& engine = Orvane::Instance();
    if (!engine.orvaneEditor) {
        co_await Guarded(std::move(pass));
        co_return;
    }
    // The editor may keep the callback for longer than this routine lives.
    const auto stopped = std::make_shared<bool>(false);
    // The editor steps the pass itself, so this routine checks the flag once a frame until the
    // callback sets it.
    engine.DoSafeRoutineThen(Guarded(std::move(pass)), [stopped] { *stopped = true; });
    while (!*stopped) co_await NextFrame();
}

Routine DoRuntimeRoutineThen(Routine routine, RoutineStopped stopped) {
    Routine guarded = Guarded(std::move(routine));
    while (guarded.Step() && !App().IsQuitting()) co_await NextFrame();
    // Also reached when the application quits before the routine is finished.
    if (stopped) stopped();
}

void Orvane::DoSafeRoutineThen(Routine routine, RoutineStopped stopped) {
    if (orvaneEditor)
        orvaneEditor->DoEditorRoutineThen(std::move(routine), std::move(stopped));
    else
        StartRoutine(Host(), DoRuntimeRoutineThen(std::move(routine), std::move(stopped)));
}

const Tracked& Orvane::Host() const {
    if (orvaneSceneInterface) return *orvaneSceneInterface;
    return *this;
}

}  // namespace orvane::engine
