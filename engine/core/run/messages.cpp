/*
 * Sends each message to the sinks that its caller chose: the editor's console, the online logger,
 * the game view and the platform log. The free functions forward to the Orvane singleton, and the
 * two Report functions also mark the run as failed. Console output waits in a buffer until there
 * is an editor to take it.
 */
#include "engine/core/run/messages.h"

#include "engine/core/diagnostics/orvane_logger.h"
#include "engine/core/diagnostics/scene_view_display_text.h"
#include "engine/core/orvane.h"
#include "engine/core/run/gui_skin.h"
#include "platform/data/fields.h"
#include "platform/render/display.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

LogLevel LevelOf(ConsoleMessageType type) {
    if (type == ConsoleMessageType::Error) return LogLevel::Error;
    return type == ConsoleMessageType::Warning ? LogLevel::Warning : LogLevel::Info;
}

}  // namespace

void PrintMessage(std::string_view message, ConsoleMessageType type) {
    Orvane::Instance().PrintMessage(message, type);
}

void ReportFailure(RunFailure reason, std::string_view message) {
    PrintMessage(message, ConsoleMessageType::Error);
    Orvane::Instance().MarkRunFailed(reason);
}

void ReportMissingMapData(std::string_view message) {
    if (!message.empty()) PrintMessage(message, ConsoleMessageType::Error);
    Orvane::Instance().MarkRunFailed(RunFailure::BadInput, true);
}

void Orvane::PrintMessage(std::string_view message, ConsoleMessageType type, MessageSinks sinks) {
    if (sinks.includeOrvaneConsole) OutputToOrvaneInspectorConsole(message, type, sinks.clearExistingText);
    if (sinks.includeOnlineLogger) OrvaneLogger::Log(message, true);
    if (sinks.includeGameView) lastScreenMessage = message;
    if (printToSceneView && sceneViewDisplayText) sceneViewDisplayText->SetTextWrapped(message);
    if (sinks.includePlatformLog) Log(LevelOf(type), fmt::format("Orvane: {}", message));
}

void Orvane::OutputToOrvaneInspectorConsole(std::string_view message, ConsoleMessageType type, bool clear) {
    if (!orvaneEditor) {
        // The clear request is not kept with a buffered message, so delivering it later erases
        // nothing.
        bufferedOutput.push_back({std::string(message), type});
        return;
    }
    // Older messages go out first, which keeps the order and lets a clear request remove them as
    // well.
    CheckForPendingConsoleMessages(*orvaneEditor);
    orvaneEditor->OutputToInspectorConsole(message, type, clear);
}

void Orvane::CheckForPendingConsoleMessages(IOrvaneEditorManager& editor) {
    // The buffer is emptied before delivery starts, so a message printed by the editor meanwhile
    // cannot send the same ones again.
    for (const OrvaneConsoleMessage& message : std::exchange(bufferedOutput, {}))
        editor.OutputToInspectorConsole(message.text, message.msgType, false);
}

void Orvane::DrawGameViewMessage() {
    if (state_ != RunState::Generating || lastScreenMessage.empty()) return;
    if (!skin_) skin_ = FindResource<GuiSkin>("EditorResources/GUISkin_OrvaneRuntime");
    // Worked out while the rectangle is still empty: a screen of 1000 by 800 gives a box at 100,
    // 360 that is 800 wide and 160 high.
    if (guiRect_ == Rect{}) {
        const Vec2 screen = ScreenSize();
        guiRect_ = {0.1f * screen.x, 0.45f * screen.y, 0.8f * screen.x, 0.2f * screen.y};
    }
    (skin_ ? *skin_ : GuiSkin{}).Label(guiRect_, lastScreenMessage);
}

}  // namespace orvane::engine
