#pragma once

#include <deque>
#include <span>

#include "platform/render/batching/draw_list.h"
#include "platform/render/display.h"
#include "platform/render/gl/context.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/textures.h"
#include "platform/render/overlay_list.h"
#include "platform/render/sprite_renderer.h"

namespace orvane::gl {

/// Turns what a pass has collected into draw calls on the bound framebuffer. Each operation sets the state it needs.
class Painter {
public:
    explicit Painter(const Context& context)
        : context_(context), programs_(context.HasUnitDepth()), textures_(context.Anisotropy()) {}

    void BeginFrame(Quality quality);
    const FrameStats& Stats() const { return stats_; }

    void SetView(const ViewUniforms& view);
    /// Clears the depth within the scissor, and the colour if one is given.
    static void Clear(std::optional<Color> color);

    enum class Output { Color, DepthOnly, DepthAsColor };
    void DrawMeshes(std::span<const DrawList::Call> calls, Output output);
    /// Wherever nothing has been drawn.
    void DrawSky();
    void DrawSprites(std::span<const SpriteBatch> batches);
    void DrawOverlay(const OverlayList& overlay, glm::ivec2 size);
    /// Runs a program over the whole view that reads a picture.
    void DrawFilter(ProgramKind filter, const TextureName& picture, Vec4 parameters);

private:
    void ApplyMaterial(const Material& material, Output output);
    void DrawRuns(const DrawList::Call& call);
    void DrawCopies(const DrawList::Call& call, std::size_t firstInstance);
    void CountTriangles(long long triangles);
    void DrawFlat(std::span<const OverlayVertex> vertices);
    void DrawScreenTriangle();

    const Context& context_;
    Programs programs_;
    Textures textures_;
    std::shared_ptr<Texture> clouds_;
    Buffer stream_;
    VertexArray flatArray_;
    VertexArray emptyArray_;
    FrameStats stats_;
    bool hasSubject_ = false;
    long long unflushed_ = 0;
    std::deque<std::unique_ptr<std::remove_pointer_t<GLsync>, void (*)(GLsync)>> portions_;
};

}  // namespace orvane::gl
