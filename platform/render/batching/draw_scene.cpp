/*
 * Compares every renderer slot with a remembered copy frame by frame and divides the copies into
 * baked batches and loose entries drawn as instances. `Update` takes in changes, settles what has
 * rested long enough, and ends with `Survey`, which rebuilds the list that `Collect` reads.
 * Entries hold a pointer to their batch and `unbaked_` points into `entries_`, so a change to
 * either container must be followed by that survey before anything is drawn.
 */
#include "platform/render/batching/draw_scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/renderer_list.h"
#include "platform/world/application.h"

namespace orvane {

namespace {

/// Settling redraws the maps of shadows, so it waits until things of so many square metres have come to rest.
constexpr double kSettleArea = 400;
/// What has moved counts as still after so many drawn frames, doubled for each time that this proved wrong.
constexpr long long kRestFrames = 600;
// Bounds the shift in `Disturb`: 600 << 16 is 39,321,600 frames.
constexpr int kMaxDisturbances = 16;

/// A mesh whose copies would add up to more vertices than this is instanced, unless it is tiny.
constexpr long long kInstancedVertices = 20'000;
constexpr int kTinyVertices = 32;

float DiagonalOf(const Bounds& bounds) {
    return glm::length(bounds.max - bounds.min);
}

// A quarter of the squared diagonal: a flat 40 by 40 m box gives 3200 / 4 = 800. The small addend
// lets even a point count as a change.
double RoughAreaOf(const Bounds& bounds) {
    return SqrLength(bounds.Size()) / 4 + 1e-3;
}

}  // namespace

void DrawScene::Update() {
    ++frame_;
    RendererList& list = Service<RendererList>();
    entries_.resize(list.SlotCount());
    for (const int slot : list.TakeChanged()) Refresh(slot);

    std::vector<Entry*> rested;
    double restedArea = 0;
    for (int slot = 0; slot < list.SlotCount(); ++slot) {
        Entry& entry = entries_[slot];
        if (!entry.mesh) continue;
        // Catches a mesh that was edited in place, whether or not the list reported its slot.
        if (entry.mesh->Revision() != entry.meshRevision) Refresh(slot);
        if (entry.still || entry.restedAt > frame_ || entry.bounds.IsEmpty()) continue;
        rested.push_back(&entry);
        restedArea += RoughAreaOf(entry.bounds);
    }
    if (restedArea < kSettleArea) rested.clear();
    // With nothing rested, `Settle` still runs so that `Dissolve` can take apart a batch that is
    // mostly gone.
    if (!rested.empty() || std::ranges::any_of(batches_, &BakedBatch::IsMostlyGone)) Settle(rested);
    Survey();
    meshes_.DropUnused();
}

void DrawScene::Refresh(int slot) {
    const RendererList::Slot& source = Service<RendererList>().At(slot);
    Entry& entry = entries_[slot];
    // Another tenancy means that the slot has a new renderer. The old one must leave its batch
    // before the entry is cleared; clearing also sets `restedAt` to 0, so a newcomer needs no
    // rest.
    if (!source.renderer || source.tenancy != entry.tenancy) {
        Disturb(entry);
        entry = {};
    }
    if (!source.renderer) return;

    const SceneObject& object = source.renderer->Object();
    const Mat4& transform = object.LocalToWorld();
    if (entry.mesh) {
        // Materials, tint and shadow casting are not compared, so a change in them goes unnoticed
        // here unless `style` changes too.
        if (entry.style == source.style && entry.meshRevision == entry.mesh->Revision() &&
            entry.transform == transform && entry.layer == object.Layer())
            return;
        Disturb(entry);
    }
    // Replaces only the `Drawable` part, so `disturbances` and `restedAt` outlive the change.
    static_cast<Drawable&>(entry) = {source.renderer, source.renderer->GetMesh().get(), transform, object.Layer()};
    entry.tenancy = source.tenancy;
    entry.style = source.style;
    entry.castsShadows = source.renderer->CastsShadows();
    if (!entry.mesh) return;
    entry.meshRevision = entry.mesh->Revision();
    entry.bounds = entry.mesh->GetBounds().Transformed(transform);
    // Empty bounds keep a thing of infinite or undefined size from settling, from the survey and
    // so from being drawn.
    if (!IsFinite(entry.bounds.max - entry.bounds.min)) entry.bounds = {};
    entry.scale = std::sqrt(std::max({SqrLength(transform[0]), SqrLength(transform[1]), SqrLength(transform[2])}));
}

// Must run while the entry still has its old bounds and batch. Only a still entry adds to its
// disturbances: the first such change asks for 600 << 1 = 1200 frames of rest, the second for
// 2400, while one that merely keeps moving stays at its present wait.
void DrawScene::Disturb(Entry& entry) {
    if (entry.batch) std::exchange(entry.batch, nullptr)->Remove(entry.member);
    if (std::exchange(entry.still, false)) {
        stillChange_ += RoughAreaOf(entry.bounds);
        entry.disturbances = std::min(entry.disturbances + 1, kMaxDisturbances);
    }
    // Whatever is put in place while a scene loads is most likely there to stay.
    entry.restedAt = App().IsLoading() ? frame_ : frame_ + (kRestFrames << entry.disturbances);
}

void DrawScene::Settle(const std::vector<Entry*>& rested) {
    std::unordered_map<const Mesh*, long long> copies;
    for (Entry* entry : rested) {
        entry->still = true;
        stillChange_ += RoughAreaOf(entry->bounds);
        ++copies[entry->mesh];
    }
    std::vector<Entry*> baking;
    long long triangles = 0;
    for (Entry* entry : rested) {
        const int vertices = entry->mesh->VertexCount();
        // The first copy costs the same either way, hence the - 1. At 1000 vertices, 21 copies are
        // baked and 22 are left for instancing; these are still, but have no batch.
        if (vertices > kTinyVertices && (copies[entry->mesh] - 1) * vertices > kInstancedVertices) continue;
        baking.push_back(entry);
        triangles += entry->mesh->TriangleCount();
    }
    for (Entry* entry : Dissolve(triangles)) baking.push_back(entry);
    if (!baking.empty()) Bake(baking);
}

// Each batch is kept at least twice as large as the next, so there are few and a triangle is seldom baked again.
std::vector<DrawScene::Entry*> DrawScene::Dissolve(long long newTriangles) {
    std::vector<Entry*> members;
    // The newest batch comes first, and each one dissolved raises the bar for the next. With
    // batches of 1000 and 300 triangles, 200 new ones take in the 300 (not above 400), and the
    // resulting 500 take in the 1000.
    for (auto i = std::ssize(batches_) - 1; i >= 0; --i) {
        const BakedBatch& batch = *batches_[i];
        if (!batch.IsMostlyGone() && batch.Triangles() > 2 * newTriangles) continue;
        newTriangles += batch.Triangles();
        for (Entry& entry : entries_)
            if (entry.batch == &batch) members.push_back(&entry);
        // The members' `batch` pointers dangle from here until `Bake` overwrites them.
        batches_.erase(batches_.begin() + i);
    }
    return members;
}

void DrawScene::Bake(const std::vector<Entry*>& entries) {
    const std::vector<const Drawable*> members(entries.begin(), entries.end());
    BakedBatch& batch = *batches_.emplace_back(std::make_unique<BakedBatch>(members));
    // The position in this list is the number that `Disturb` later hands to `Remove`, so the order
    // must match `members`.
    for (int member = 0; member < std::ssize(entries); ++member) {
        entries[member]->batch = &batch;
        entries[member]->member = member;
    }
}

void DrawScene::Survey() {
    unbaked_.clear();
    casterBounds_ = stillBounds_ = {};
    for (const Entry& entry : entries_) {
        if (!entry.mesh || entry.bounds.IsEmpty()) continue;
        if (!entry.batch) unbaked_.push_back(&entry);
        if (entry.castsShadows) casterBounds_.Encapsulate(entry.bounds);
        if (entry.still) stillBounds_.Encapsulate(entry.bounds);
    }
}

std::vector<DrawList::Call> DrawScene::Collect(const CullView& view) {
    DrawList list(view);
    for (const auto& batch : batches_) batch->AddTo(list, view);
    // Only baked geometry serves as an occluder.
    if (view.subjects == CullView::Subjects::Occluders) return list.Finish();

    for (const Entry* entry : unbaked_) {
        if (!view.Takes(entry->layer, entry->still, entry->castsShadows) || !view.frustum.Touches(entry->bounds))
            continue;
        const float distance = view.DistanceTo(entry->bounds);
        const float leastSize = view.LeastSizeAt(distance);
        // Comes before the mesh is fetched from the cache, so a mesh with no visible copy is not
        // asked for.
        if (DiagonalOf(entry->bounds) <= leastSize || view.IsHidden(entry->bounds)) continue;

        const gl::UploadedMesh& mesh = meshes_.For(entry->renderer->GetMesh());
        // The last row of an affine matrix is constant, so three rows carry it whole, each with
        // its share of the translation in w.
        const Mat4 rows = glm::transpose(entry->transform);
        const gl::Instance instance{{rows[0], rows[1], rows[2]}, ToColor32(entry->renderer->Tint())};
        entry->ForEachCoat([&](int subMesh, Coat coat) {
            // Turns metres into mesh units: 0.1 m at a scale of 2 becomes 0.05. Dividing by the
            // greatest stretch errs towards keeping pieces.
            list.AddInstance(mesh.subMeshes[subMesh], coat, instance, distance, leastSize / entry->scale);
        });
    }
    return list.Finish();
}

}  // namespace orvane
