/*
 * Gives menu tests a way to open a scene, tap its widgets by name as a finger would, and read back
 * texts and the analytics log. Opening and tapping run frames themselves, so a test can check the
 * effect at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_system.h"
#include "platform/world/scenes.h"
#include "tests/support/arena_test.h"

namespace orvane::game {

/// Plays the real scenes of the menus.
class MenuTest : public test::ArenaTest {
protected:
    void Open(std::string_view scene) {
        LoadSceneNow(scene);
        StepFrames();
    }

    static bool IsReachable(std::string_view name) {
        const SceneObject* widget = FindObject(name);
        return widget && Service<UiSystem>().TapPoint(*widget);
    }

    /// With a finger. A scene that the tap asks for has started when this returns.
    void Tap(std::string_view name) {
        ASSERT_TRUE(IsReachable(name)) << name;
        const Vec2 point = Service<UiSystem>().TapPoint(*FindObject(name)).value_or(Vec2(0));
        // Press and release each get a frame of their own, so the interface sees both.
        for (const bool down : {true, false}) {
            Input().Post(PointerEvent{.id = 0, .position = point, .down = down});
            StepFrames();
        }
        StepFrames();
    }

    static std::string TextOf(std::string_view name) { return The<UiText>(name).text; }
    // A log that does not exist yet reads as empty.
    static std::string Events() { return ReadFile(DataFolder() / "analytics.log").value_or(""); }
};

}  // namespace orvane::game
