/*
 * Saves what the program shows as a picture, and what the scene holds as JSON. The dump grows by
 * appending to a single string: DumpScene writes the head, AppendObject adds each object, and
 * smaller helpers fill in its position, components, label and mesh. List items are written with a
 * comma after them and CloseList takes the last one away, so no helper needs to know whether its
 * item ends the list.
 */
#include "app/snapshots.h"

#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/physics/collider.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/storage/files.h"
#include "platform/ui/graphics.h"
#include "platform/world/clock.h"
#include "platform/world/scenes.h"
#include "platform/world/service.h"

namespace orvane::app {
namespace {

// A city's meshes are millions of numbers, so the text is written as it goes and never held as a JSON tree.

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced by U+FFFD; the library's default handler would throw, and one bad
    // name would lose the whole dump.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendItem(std::string& out, float number) {
    // JSON cannot write infinity or NaN. A null in their place keeps the count of numbers, and so
    // the position of those that follow.
    if (std::isfinite(number))
        fmt::format_to(std::back_inserter(out), FMT_COMPILE("{},"), number);
    else
        out += "null,";
}

void AppendItem(std::string& out, Vec3 point) {
    for (const float coordinate : {point.x, point.y, point.z}) AppendItem(out, coordinate);
}

/// Ends a list whose items each end in a comma.
void CloseList(std::string& out) {
    // An empty list ends in its opening bracket, which stays: "[" becomes "[]", and "[1,2,"
    // becomes "[1,2]". The text must not be empty, as back() needs a character.
    if (out.back() == ',') out.pop_back();
    out += ']';
}

// Vertices are written in world space as one flat list with three numbers each, so vertex 2 takes
// the numbers at 6, 7 and 8.
void AppendMesh(std::string& out, const Mesh& mesh, const Mat4& toWorld) {
    out += R"(,"mesh":{"vertices":[)";
    for (const Vec3 vertex : mesh.Vertices()) AppendItem(out, TransformPoint(toWorld, vertex));
    CloseList(out);
    fmt::format_to(std::back_inserter(out), R"(,"triangles":[{}]}})", fmt::join(mesh.Triangles(), ","));
}

// Only an object with a mesh collider gets a mesh in the dump. The renderer's mesh is preferred;
// the collider's serves when there is no renderer or it has no mesh. The result may be null, and
// the caller then leaves the mesh out.
const Mesh* DumpedMesh(const SceneObject& object) {
    const auto* collider = object.GetComponent<MeshCollider>();
    if (!collider) return nullptr;
    const auto* renderer = object.GetComponent<MeshRenderer>();
    return (renderer && renderer->GetMesh() ? renderer->GetMesh() : collider->GetMesh()).get();
}

const std::string* LabelText(const SceneObject& object) {
    if (const auto* label = object.GetComponent<UiText>()) return &label->text;
    if (const auto* label = object.GetComponent<TextMesh>()) return &label->text;
    return nullptr;
}

void AppendObject(std::string& out, const SceneObject& object) {
    fmt::format_to(std::back_inserter(out),
                   R"({{"id":{},"parent":{},"name":{},"active":{},"layer":{},"tag":{},"position":[)", object.Id(),
                   object.Parent() ? std::to_string(object.Parent()->Id()) : "null", Quoted(object.Name()),
                   object.ActiveInHierarchy(), Quoted(LayerName(object.Layer())), Quoted(object.Tag()));
    AppendItem(out, object.Position());
    CloseList(out);
    out += R"(,"components":[)";
    for (const auto& component : object.Components()) out += Quoted(component->Type().name) + ',';
    CloseList(out);
    // The optional members write their own leading comma, so leaving one out still gives valid
    // JSON.
    if (const std::string* text = LabelText(object)) out += R"(,"text":)" + Quoted(*text);
    if (const Mesh* mesh = DumpedMesh(object)) AppendMesh(out, *mesh, object.LocalToWorld());
    out += '}';
}

}  // namespace

void SaveScreenshot(const std::filesystem::path& file) {
    const Image picture = Service<Display>().Capture();
    // The comparison minds case, so a name ending in .JPG gives a PNG.
    const bool isJpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    WriteFile(file, isJpeg ? EncodeJpeg(picture) : EncodePng(picture));
}

std::string DumpScene() {
    std::string out =
        fmt::format(R"({{"scene":{},"timeScale":{},"objects":[)", Quoted(ActiveSceneName()), Time().timeScale);
    for (SceneObject* root : RootObjects()) {
        for (const SceneObject* object : root->Subtree(Inactive::Include)) {
            // The line break goes before an object and the comma after it, so that the comma is
            // the last character when CloseList looks for it.
            out += '\n';
            AppendObject(out, *object);
            out += ',';
        }
    }
    CloseList(out);
    out += "}\n";
    return out;
}

void SaveDump(const std::filesystem::path& file) {
    WriteFile(file, DumpScene());
}

}  // namespace orvane::app
