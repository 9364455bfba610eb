#pragma once

#include <optional>

#include "platform/world/scene_object.h"
#include "tests/support/world_test.h"

namespace orvane::test {

/// The level's own content on an empty plain in place of the city. The robot starts at the origin, facing north.
class ArenaTest : public WorldTest {
protected:
    /// Sets the level up, in free mode without one, and runs it up to its play button. The spawners are disabled.
    void Load(std::optional<int> level = 0);
    /// The same, and presses the play button.
    void Play(std::optional<int> level = 0);

    /// Active or not. Throws when there is none.
    static SceneObject& Named(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return Named(name).RequireComponent<T>();
    }
    static bool Shows(std::string_view name) { return FindObject(name) != nullptr; }

    /// A copy of a template; enemies placed so have no target.
    static SceneObject& Place(std::string_view path, Vec3 position);
    /// A metre cube with a damage manager.
    static SceneObject& AddDummy(Vec3 position, std::string_view tag = "Untagged");
    static int Health(const SceneObject& object);
    static void Kill(const SceneObject& object);

    static void SetKey(std::string name, bool down);
    /// Holds a key for a frame and then lets so much time pass.
    void Press(const std::string& key, float seconds = 0.1f);
    void Hold(const std::string& key, float seconds);
};

}  // namespace orvane::test
