#pragma once

#include <string_view>

#include "engine/core/run/messages.h"
#include "engine/core/run/routine_runner.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

/// An editor that hosts the engine takes over its routines, its console and the destruction of objects.
class IOrvaneEditorManager : public Tracked {
public:
    virtual ~IOrvaneEditorManager() = default;

    virtual void DoEditorRoutineThen(Routine routine, RoutineStopped stopped) = 0;
    virtual void OutputToInspectorConsole(std::string_view text, ConsoleMessageType type, bool clear) = 0;
    virtual void RefreshInspector() = 0;
    virtual bool IsEditorInPlayMode() const = 0;
    virtual void DestroyObjectImmediate(SceneObject& object) = 0;
    virtual void RegisterCreatedObjectUndo(SceneObject& object, std::string_view operationToUndo) = 0;
};

}  // namespace orvane::engine
