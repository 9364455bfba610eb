/*
 * Sets up a placed vehicle for driving and paints chosen parts of it at random. Parts are found by
 * words in their material names, and the colours come from the traffic manager's generator, so
 * nothing is painted until that exists.
 */
#include "engine/transport/traffic/ground_transport.h"

#include <algorithm>
#include <array>

#include "engine/foundation/tools/words.h"
#include "engine/transport/traffic/trans_sim_manager.h"
#include "platform/assets/material.h"
#include "platform/data/fields.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine {
namespace {

// The colour is filled in later, once the generator has been found.
struct PaintJob {
    std::string_view partName;
    bool wanted;
    Color color;
};

void Paint(MeshRenderer& renderer, const PaintJob& job) {
    for (int slot = 0; slot < std::ssize(renderer.Materials()); ++slot) {
        const Material* material = renderer.Materials()[slot].get();
        // Empty material slots are skipped.
        if (material && MiscTools::ContainsEither(material->name, {&job.partName, 1}))
            renderer.OwnMaterial(slot).color = job.color;
    }
}

}  // namespace

void GroundTransport::ListFields(Fields& fields) {
    Vehicle::ListFields(fields);
    fields("useRandomBodyColor", useRandomBodyColor);
    fields("useRandomWheelColor", useRandomWheelColor);
    fields("useRandomScreenColor", useRandomScreenColor);
    fields("useRandomRimColor", useRandomRimColor);
}

void GroundTransport::Init(Arc& path, Node& from, Node& to, std::vector<RoadFeatureKind> kinds) {
    Vehicle::Init(path, from, to, std::move(kinds));
    InitDriving();
    AnimatorPlay({});
}

void GroundTransport::InitAppearance() {
    std::array jobs{PaintJob{"BODY", useRandomBodyColor}, PaintJob{"SCREEN", useRandomScreenColor},
                    PaintJob{"WHEEL", useRandomWheelColor}, PaintJob{"RIM", useRandomRimColor}};
    const std::vector<MeshRenderer*> renderers = Object().GetComponentsInChildren<MeshRenderer>();
    SimpleRNG* rng = TransSimManager::RNG();
    if (std::ranges::none_of(jobs, &PaintJob::wanted) || renderers.empty() || !rng) return;

    for (PaintJob& job : jobs) {
        // The colour is drawn even for a part that isn't wanted, so each painted vehicle takes
        // four from the generator. Switching on the wheels then leaves the body colours as they
        // were. A material that matches two wanted words keeps the later job's colour.
        job.color = RandomPaint(*rng);
        if (!job.wanted) continue;
        for (MeshRenderer* renderer : renderers) Paint(*renderer, job);
    }
}

}  // namespace orvane::engine
