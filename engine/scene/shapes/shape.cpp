/*
 * Sorts a shape's rings into outer paths with holes and triangulates these into one mesh. Both
 * ways of triangulating go through `MakeJobs`, which settles the holes first and gives each job
 * its own copy of a path. A job that gets too few triangles halves its path and tries again on the
 * pieces. `TriangulatedPaths` collects the finished jobs, counts them down and hands over the
 * combined mesh after the last.
 */
#include "engine/scene/shapes/shape.h"

#include "engine/foundation/clipping/clipping.h"
#include "engine/foundation/threaded_job.h"
#include "engine/scene/meshes/mesh_generator.h"
#include "platform/assets/mesh.h"
#include "platform/world/log.h"

namespace orvane::engine {

class Shape::PathTriangulationJob final : public ThreadedJob {
public:
    PathTriangulationJob(Path path, float tileSize) : path_(std::move(path)), tileSize_(tileSize) {}

    std::vector<Vec3> verts;
    std::vector<int> tris;
    // Stays empty when the job fails without an exception, as when the splitting goes too deep.
    std::string failure;

private:
    static constexpr int kDeepestSplit = 4;

    bool ThreadFunction() override {
        try {
            return AttemptTriangulateRecursive(path_, 0);
        } catch (const std::exception& error) {
            failure = error.what();
            return false;
        }
    }

    /// A result far too small for the rings means that they are degenerate; their halves may not be.
    bool AttemptTriangulateRecursive(const Path& path, int levelsDeep) {
        // The whole path is level 0, so a piece can come from at most four cuts in a row.
        if (levelsDeep > kDeepestSplit) return false;
        std::vector<std::vector<Vec2d>> rings{path.GetContour()};
        std::size_t pointCount = path.points.size();
        for (const Path& hole : path.holes) {
            rings.push_back(hole.GetContour());
            pointCount += hole.points.size();
        }
        const Triangulation triangulation = Triangulate(rings, MeshGenerator::ConvertPathToMetres(path.internalVerts));
        const std::size_t indexCount = 3 * triangulation.triangles.size();
        // For 12 ring points, two triangles suffice (2 * 6 = 12), while a single one (2 * 3 = 6)
        // leads to a split. Internal vertices are not counted in `pointCount`.
        if (2 * indexCount >= pointCount) {
            MeshGenerator::ConvertDelaunayTiangulationToMesh(triangulation, verts, tris);
            return true;
        }
        const std::optional<std::vector<Path>> pieces = path.SplitInHalf(tileSize_);
        // One failing piece fails the whole job, and `Add` then leaves out what its other pieces
        // produced.
        return pieces && std::all_of(pieces->begin(), pieces->end(), [&](const Path& piece) {
                   return AttemptTriangulateRecursive(piece, levelsDeep + 1);
               });
    }

    Path path_;
    float tileSize_;
};

namespace {

/// Gathers the results of a shape's jobs into one mesh.
class TriangulatedPaths {
public:
    TriangulatedPaths(std::size_t jobCount, Shape::TriangulationCompleteCallback callback)
        : jobsRemaining_(jobCount), currentCallback_(std::move(callback)) {}

    /// After the last job, the callback gets the mesh.
    void PathTriangulated(Shape::PathTriangulationJob& job) {
        // Failed jobs must be passed in too, or the count never reaches zero. Nothing here takes a
        // lock, so calls must not overlap.
        Add(job);
        if (--jobsRemaining_ == 0) currentCallback_(CombineMeshes());
    }

private:
    void Add(Shape::PathTriangulationJob& job) {
        if (!job.success()) {
            LogError("Failed to triangulate path{}{}", job.failure.empty() ? "" : ": ", job.failure);
        } else if (verts_.empty()) {
            verts_ = std::move(job.verts);
            tris_ = std::move(job.tris);
        } else {
            // Indices are shifted by the vertices already present, so this must run before the
            // insertion below. After 4 vertices, the triangle 0, 1, 2 becomes 4, 5, 6.
            for (const int index : job.tris) tris_.push_back(index + static_cast<int>(verts_.size()));
            verts_.insert(verts_.end(), job.verts.begin(), job.verts.end());
        }
    }

    // If every job failed, this gives a mesh without vertices, not null. The lists are moved out,
    // so it can run only once.
    std::shared_ptr<Mesh> CombineMeshes() { return std::make_shared<Mesh>(std::move(verts_), std::move(tris_)); }

    std::size_t jobsRemaining_;
    Shape::TriangulationCompleteCallback currentCallback_;
    std::vector<Vec3> verts_;
    std::vector<int> tris_;
};

}  // namespace

Shape::Shape(std::vector<Path> rings, float gridSize, std::string id, BasicPolygon original)
    : tileSize(gridSize), paths(std::move(rings)), featureID(std::move(id)), originalPoly(std::move(original)) {}

Shape::Shape(const ClipNode& tree, float gridSize, std::string id, BasicPolygon original)
    : tileSize(gridSize), featureID(std::move(id)), originalPoly(std::move(original)), holesDetermined(true) {
    AddOuterPaths(tree);
}

void Shape::AddOuterPaths(const ClipNode& hole) {
    for (const ClipNode& outline : hole.children) {
        Path& path = paths.emplace_back(outline.contour);
        // Two loops, because the recursion adds to `paths` and may move its elements, which would
        // leave the reference `path` dangling. The holes must be stored before that.
        for (const ClipNode& inner : outline.children) path.holes.emplace_back(inner.contour, true);
        for (const ClipNode& inner : outline.children) AddOuterPaths(inner);
    }
}

ClipPaths Shape::PathsToList() const {
    ClipPaths rings;
    for (const Path& path : paths)
        for (ClipPath& ring : path.Rings()) rings.push_back(std::move(ring));
    return rings;
}

void Shape::DetermineHoles() {
    // The paths are rebuilt below without their internal vertices, so those have to be determined
    // after this step. A second call changes nothing.
    if (holesDetermined) return;
    ClipPaths solid;
    ClipPaths hollow;
    for (Path& path : paths) {
        (path.isHole ? hollow : solid).push_back(std::move(path.points));
        for (Path& hole : path.holes) hollow.push_back(std::move(hole.points));
    }
    paths.clear();
    AddOuterPaths(ClipToTree(ClipOperation::Difference, solid, hollow, {.reverseSolution = true}));
    holesDetermined = true;
}

void Shape::DetermineInternalVerts() {
    DetermineHoles();
    for (Path& path : paths) path.DetermineInternalVerts(static_cast<double>(tileSize) * kClipUnitsPerMeter);
}

std::vector<std::shared_ptr<Shape::PathTriangulationJob>> Shape::MakeJobs() {
    DetermineHoles();
    std::vector<std::shared_ptr<PathTriangulationJob>> jobs;
    for (const Path& path : paths)
        if (path.points.size() >= 3) jobs.push_back(std::make_shared<PathTriangulationJob>(path, tileSize));
    return jobs;
}

void Shape::TriangulateShapeAsync(TriangulationCompleteCallback callback) {
    const auto jobs = MakeJobs();
    // With no jobs the countdown would never end, so the callback is answered here.
    if (jobs.empty()) return callback(nullptr);

    const auto results = std::make_shared<TriangulatedPaths>(jobs.size(), std::move(callback));
    for (const auto& job : jobs) {
        // Added before the job is queued, since with threading off it finishes inside
        // `QueueStartJob`. The listeners share `results`, which keeps it alive after this method
        // returns.
        job->AddListener([results](ThreadedJob& finished) {
            results->PathTriangulated(static_cast<PathTriangulationJob&>(finished));
        });
        job->QueueStartJob();
    }
}

std::shared_ptr<Mesh> Shape::TriangulateShapeSync() {
    const auto jobs = MakeJobs();
    std::shared_ptr<Mesh> mesh;
    // Can live on the stack, as the jobs finish within this method. Without jobs the callback
    // never runs and the mesh stays null.
    TriangulatedPaths results(jobs.size(), [&](std::shared_ptr<Mesh> combined) { mesh = std::move(combined); });
    for (const auto& job : jobs) {
        job->RunNonThreaded();
        results.PathTriangulated(*job);
    }
    return mesh;
}

}  // namespace orvane::engine
