/*
 * Issues the draw calls of a frame and counts them. BeginFrame sets the quality and resets the
 * counts; after that SetView must precede the drawing that depends on it, because it also decides
 * whether see-through materials are thinned out. Meshes, sprites and the overlay refill one shared
 * stream buffer, so each upload is followed by its own draws before the next. Depth runs backwards
 * throughout, with 0 as the farthest. On a software GL the mesh triangles are also flushed in
 * portions.
 */
#include "platform/render/gl/painter.h"

#include <numeric>

namespace orvane::gl {

namespace {

// These match the layout locations in kFlatVertex.
enum FlatAttribute : GLuint { kFlatPosition, kFlatUv, kFlatColor, kFlatInBox, kFlatEdge };

constexpr long long kTrianglesPerFlush = 20'000;
// When more fences than this are pending, the oldest is waited for.
constexpr std::size_t kPortionsUnderWay = 6;

// Leaves position and tint unchanged. It goes first in each instance upload, for the calls that
// bring no instances.
constexpr Instance kInPlace{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, {255, 255, 255, 255}};

// The order of the tests decides. A see-through material with a texture takes the cutout program
// while the camera has a subject, because the code that thins out pixels is compiled in there
// alone. Without a texture there is no alpha to cut by, so a cutout material falls back to the
// plain programs.
ProgramKind ProgramFor(const Material& material, Painter::Output output, bool hasSubject) {
    if (output == Painter::Output::DepthAsColor) return ProgramKind::DepthAsColor;
    const bool cutout = material.mainTexture && material.blend == BlendMode::Cutout;
    if (output == Painter::Output::DepthOnly) return cutout ? ProgramKind::CutoutDepth : ProgramKind::Depth;
    if (cutout || (material.mainTexture && material.seeThrough && hasSubject)) return ProgramKind::CutoutSurface;
    return material.mainTexture ? ProgramKind::TexturedSurface : ProgramKind::Surface;
}

/// Nearer is greater. Equal passes, so that a second coat shows.
void SetDepth(bool test, bool write) {
    SetEnabled(GL_DEPTH_TEST, test);
    glDepthFunc(GL_GEQUAL);
    glDepthMask(write);
}

}  // namespace

void Painter::BeginFrame(Quality quality) {
    programs_.SetQuality(quality);
    textures_.SetBlendsMipmaps(quality == Quality::Fine);
    // The count of unflushed triangles and the fences are not reset, since they can carry over
    // from the frame before.
    stats_ = {};
    textures_.DropUnused();
}

void Painter::SetView(const ViewUniforms& view) {
    programs_.SetView(view);
    // A subject distance of 0 means no subject. The overlay's view leaves it at 0, so a camera's
    // view has to be set again before further meshes.
    hasSubject_ = view.rayForward.w > 0;
}

void Painter::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, which the sky, sprites and filters leave off. Without this
    // line the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    if (color) glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::ApplyMaterial(const Material& material, Output output) {
    const ProgramKind program = ProgramFor(material, output, hasSubject_);
    programs_.Use(program);
    const bool blended = Coat{&material}.IsBlended();
    // Blended coats are hidden by what is nearer but write no depth, so they do not hide what is
    // drawn after them.
    SetDepth(true, !blended);
    if (blended)
        SetBlending(material.blend == BlendMode::Additive);
    else
        glDisable(GL_BLEND);
    // These two programs read neither a texture nor uMaterial.
    if (program == ProgramKind::Depth || program == ProgramKind::DepthAsColor) return;

    if (material.mainTexture) textures_.Bind(material.mainTexture);
    const Color color = material.color;
    const Vec3 glow(material.emission.r, material.emission.g, material.emission.b);
    // The order follows the macros over uMaterial in kCommon. The glow is squared here because the
    // shader adds it to linear light, whereas the colour goes in as it is and is squared there.
    programs_.SetMaterial({Vec4(color.r, color.g, color.b, color.a), Vec4(material.tiling, material.offset),
                           Vec4(glow * glow, 0),
                           Vec4(material.gloss, material.unlit, material.seeThrough && hasSubject_, 0)});
}

void Painter::DrawMeshes(std::span<const DrawList::Call> calls, Output output) {
    std::vector<Instance> instances{kInPlace};
    for (const DrawList::Call& call : calls)
        instances.insert(instances.end(), call.instances.begin(), call.instances.end());
    // Leaves the stream buffer bound, which Geometry::Bind relies on for its instance pointers.
    Upload(GL_ARRAY_BUFFER, stream_, instances, GL_STREAM_DRAW);

    const Material* applied = nullptr;
    // Slot 0 holds kInPlace. Calls with 3, 0 and 2 instances start at 1, 4 and 4.
    std::size_t firstInstance = 1;
    for (const DrawList::Call& call : calls) {
        // Neighbouring calls with the same material share one set-up, so the order of the calls
        // affects the cost.
        if (std::exchange(applied, call.coat.material) != call.coat.material) ApplyMaterial(*applied, output);
        SetEnabled(GL_CULL_FACE, call.frontsOnly || !applied->doubleSided);
        // Fronts wind clockwise, and mirroring turns the winding round.
        glFrontFace(call.mirrored ? GL_CCW : GL_CW);
        if (call.instances.empty())
            DrawRuns(call);
        else
            DrawCopies(call, firstInstance);
        firstInstance += call.instances.size();
    }
}

void Painter::DrawRuns(const DrawList::Call& call) {
    call.geometry->Bind(0);
    // One call may take several GL draws, so the context's own count is added.
    stats_.drawCalls += context_.DrawRanges(call.counts, call.offsets.data());
    CountTriangles(std::accumulate(call.counts.begin(), call.counts.end(), 0LL) / 3);
}

void Painter::DrawCopies(const DrawList::Call& call, std::size_t firstInstance) {
    const GLsizei indices = call.counts.front();
    // Sized so that a full batch just reaches the flush threshold: 36 indices give 60,000 / 36 + 1
    // = 1,667 copies, or 20,004 triangles. The added 1 keeps the loop moving for meshes of more
    // than 60,000 indices. The index count must not be zero.
    const std::size_t atOnce = context_.IsSoftware() ? 3 * kTrianglesPerFlush / indices + 1 : call.instances.size();
    for (std::size_t done = 0; done < call.instances.size(); done += atOnce) {
        const auto copies = static_cast<GLsizei>(std::min(atOnce, call.instances.size() - done));
        call.geometry->Bind(firstInstance + done);
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, copies);
        ++stats_.drawCalls;
        CountTriangles(indices / 3LL * copies);
    }
}

// A software GL fills no pixel until it is flushed, and holds some 300 bytes for each triangle until then. In portions,
// it fills some while the next vertices are done, and its memory stays small.
void Painter::CountTriangles(long long triangles) {
    stats_.triangles += triangles;
    unflushed_ += triangles;
    if (!context_.IsSoftware() || unflushed_ < kTrianglesPerFlush) return;
    // Starts again from zero, so a single call of 50,000 triangles makes one portion, not two.
    unflushed_ = 0;
    portions_.emplace_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), &glDeleteSync);
    // The flush follows the fence so that the fence is sent as well. The wait below passes no
    // flush flag and could otherwise wait for a fence that GL never got.
    glFlush();
    if (portions_.size() <= kPortionsUnderWay) return;
    glClientWaitSync(portions_.front().get(), 0, GL_TIMEOUT_IGNORED);
    portions_.pop_front();
}

void Painter::DrawScreenTriangle() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The vertex shader derives the corners from gl_VertexID, so the array has no attributes.
    // Program and depth state are up to the caller.
    glBindVertexArray(emptyArray_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void Painter::DrawSky() {
    if (!clouds_) {
        clouds_ = std::make_shared<Texture>(MakeCloudNoise());
        clouds_->mipmaps = false;
    }
    programs_.Use(ProgramKind::Sky);
    textures_.Bind(clouds_);
    // The triangle lies at depth 0 and equal depths pass, so it shows where the cleared depth is
    // still untouched. Opaque meshes therefore go first.
    SetDepth(true, false);
    DrawScreenTriangle();
}

void Painter::DrawFilter(ProgramKind filter, const TextureName& picture, Vec4 parameters) {
    programs_.Use(filter);
    // The other three vectors become zero.
    programs_.SetMaterial({parameters});
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    SetDepth(false, false);
    DrawScreenTriangle();
}

// Sets neither blending, depth, scissor nor texture. The callers do that beforehand.
void Painter::DrawFlat(std::span<const OverlayVertex> vertices) {
    programs_.Use(ProgramKind::Flat);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(flatArray_.Id());
    Upload(GL_ARRAY_BUFFER, stream_, vertices, GL_STREAM_DRAW);
    SetAttribute<OverlayVertex>(kFlatPosition, 3, GL_FLOAT, offsetof(OverlayVertex, position));
    SetAttribute<OverlayVertex>(kFlatUv, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    SetAttribute<OverlayVertex>(kFlatColor, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
    SetAttribute<OverlayVertex>(kFlatInBox, 4, GL_FLOAT, offsetof(OverlayVertex, inBox));
    SetAttribute<OverlayVertex>(kFlatEdge, 2, GL_FLOAT, offsetof(OverlayVertex, edge));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats_.drawCalls;
    stats_.triangles += std::ssize(vertices) / 3;
}

void Painter::DrawSprites(std::span<const SpriteBatch> batches) {
    SetDepth(true, false);
    std::vector<OverlayVertex> vertices;
    for (const SpriteBatch& batch : batches) {
        vertices.clear();
        // Splits each quad along the diagonal from corner 0 to 2. Corners left over are dropped:
        // of 10, two quads are drawn.
        for (std::size_t quad = 0; quad + 4 <= batch.corners.size(); quad += 4)
            for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
                const auto& [position, uv, color] = batch.corners[quad + corner];
                // Zero edges switch off the box test in the fragment shader.
                vertices.push_back({position, uv, color, Vec4(0), Vec2(0)});
            }
        textures_.Bind(batch.texture);
        SetBlending(batch.additive);
        DrawFlat(vertices);
    }
}

void Painter::DrawOverlay(const OverlayList& overlay, glm::ivec2 size) {
    // Takes pixels counted from the top left into clip space. At 800 by 600 the pixel (400, 150)
    // becomes x = -1 + 1 = 0 and y = 1 - 0.5 = 0.5.
    SetView({.toClip = Compose({-1, 1, 0.5f}, Quat(), Vec3(Vec2(2, -2) / Vec2(size), 1))});
    SetDepth(false, false);
    SetBlending(false);
    for (const OverlayList::Batch& batch : overlay.batches) {
        SetEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) {
            const glm::ivec2 min(glm::clamp(glm::round(batch.clip->Min()), Vec2(0), Vec2(size)));
            // Clamping to the lower corner keeps the size from going negative, which glScissor
            // rejects. A clip off the screen becomes empty.
            const glm::ivec2 max(glm::clamp(glm::round(batch.clip->Max()), Vec2(min), Vec2(size)));
            // GL counts from the bottom: in a height of 600, a clip from 100 to 250 starts at 600
            // - 250 = 350 and is 150 high.
            glScissor(min.x, size.y - max.y, max.x - min.x, max.y - min.y);
        }
        textures_.Bind(batch.texture);
        DrawFlat(batch.vertices);
    }
    // Left on, the scissor would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace orvane::gl
