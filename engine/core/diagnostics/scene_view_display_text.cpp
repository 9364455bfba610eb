/*
 * Wraps a message to a set width on a text mesh and places that mesh in front of a camera.
 * Wrapping works by trial: SetTextWrapped appends one piece at a time to the mesh's own text, has
 * IsTooWide measure the result, and puts a line break before the piece that went over. Awake has
 * to supply the mesh first, because without it SetTextWrapped returns at once. OnDrawSceneView is
 * independent of the text and only moves the object.
 */
#include "engine/core/diagnostics/scene_view_display_text.h"

#include "engine/foundation/tools/utf8.h"
#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"

namespace orvane::engine {
namespace {

/// Each word with the blank that follows it.
std::vector<std::string_view> WordsWithBlanks(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Without a further blank, find gives npos, min falls back to the size, and substr cuts
        // off the extra one. So "ab cd" gives "ab " and "cd".
        words.push_back(text.substr(0, std::min(text.find(' '), text.size()) + 1));
        text.remove_prefix(words.back().size());
    }
    return words;
}

}  // namespace

SceneViewDisplayText& SceneViewDisplayText::CreateSceneViewDisplayText() {
    SceneObject& object = SceneObject::Create("SceneViewText");
    auto& mesh = object.AddComponent<TextMesh>();
    mesh.anchor = TextAnchor::UpperCenter;
    mesh.alignLeft = true;
    mesh.tabSize = 4;
    mesh.fontSize = 150;
    mesh.bold = true;
    mesh.color = kBlack;
    return object.AddComponent<SceneViewDisplayText>();
}

void SceneViewDisplayText::SetTextWrapped(std::string_view text, bool splitOnChar, int iter) {
    constexpr int kMostAttempts = 10;
    if (iter > kMostAttempts || !textMesh_) return;
    const std::string source(text);  // It may be the text that is shown now.
    std::string& shown = textMesh_->text;
    shown.clear();

    for (const std::string_view piece : splitOnChar ? Utf8::Characters(source) : WordsWithBlanks(source)) {
        const std::size_t start = shown.size();
        shown += piece;
        if (!IsTooWide()) continue;
        // The first piece gets no break, since that would only leave an empty line on top.
        if (start > 0) shown.insert(start, 1, '\n');
        // The word is too wide even on a line of its own, so the whole text is laid out again by
        // characters and the breaks made so far are dropped.
        if (!splitOnChar && IsTooWide()) return SetTextWrapped(source, true, iter + 1);
    }
    // For text that is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and
    // everything is erased.
    shown.erase(shown.find_last_not_of(" \t\r\n") + 1);
}

void SceneViewDisplayText::OnDrawSceneView(const Camera* currentCamera) const {
    constexpr float kMetresAhead = 10;
    if (!currentCamera) return;
    const SceneObject& eye = currentCamera->Object();
    Object().SetPosition(eye.Position() + eye.Forward() * kMetresAhead);
}

void SceneViewDisplayText::ListFields(Fields& fields) {
    fields("rowLimit", rowLimit);
}

void SceneViewDisplayText::Awake() {
    textMesh_ = Object().GetOrAddComponent<TextMesh>();
}

bool SceneViewDisplayText::IsTooWide() const {
    // The limit is for half the width: with 160, a text counts as too wide above 320.
    return textMesh_->WorldSize().x / 2 > rowLimit;
}

}  // namespace orvane::engine
