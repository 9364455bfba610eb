/*
 * Follows settings from JSON text to the records that the engine works with. Parse reads an asset
 * and Instantiate turns it into a working copy; a mistake in either step surfaces as a
 * SettingsError whose text the tests compare. Around this path the tests cover the defaults of an
 * empty component, the lookup of subtypes, the random choice of materials, edge assets and layer
 * masks. A second fixture checks the pool that keeps copies of scene objects for reuse.
 */
#include <gmock/gmock.h>

#include "engine/core/asset_pool.h"
#include "engine/core/orvane.h"
#include "engine/core/orvane_interface.h"
#include "engine/core/settings/data_source_interface.h"
#include "engine/core/settings/theme_interface.h"
#include "platform/assets/material.h"
#include "platform/data/fields.h"
#include "platform/world/scenes.h"
#include "tests/support/world_test.h"

namespace orvane::engine {
namespace {

using test::Near;
using testing::HasSubstr;
using SettingsTest = test::WorldTest;

template <class Asset>
std::shared_ptr<Asset> Parse(std::string_view json) {
    // The given file name provides the name 'mine' in error messages when a style has no name of
    // its own.
    return ReadAsset<Asset>(DataNode::FromText(json, "mine.json"));
}

// Parsing and instantiating stand in the same try block, so it does not matter which of them finds
// the mistake.
template <class Asset>
std::string Refusal(std::string_view json) {
    try {
        Parse<Asset>(json)->Instantiate();
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "accepted";
}

TEST_F(SettingsTest, AComponentWithoutAssetsTakesTheDefaults) {
    auto& component = BuildObject(R"({"components": {"OrvaneInterface": {}}})").RequireComponent<OrvaneInterface>();
    EXPECT_EQ(component.TerrainTheme, Orvane::GetSystemDefaultThemeObject());

    const Orvane& engine = component.Instantiate(false);
    std::vector<std::string> errors;
    EXPECT_TRUE(engine.TerrainTheme->DoValidation(errors));
    EXPECT_NO_THROW(engine.dataSource->BaseAddress(EnumName(engine.dataSource->mapService)));
    EXPECT_TRUE(engine.meshCombineStaticTemplates && !engine.includeCameraDrone);
    EXPECT_TRUE(OrvaneStyle_BuildingsInterface::GetSystemDefault() &&
                OrvaneStyle_TransNetworkInterface::GetSystemDefault());

    // Keeps hold of the record in use, to show that SetVariables gives the engine another one
    // instead of changing this.
    const auto firstRecord = engine.dataSource;
    component.ResetLocationToMatterhorn();
    component.SetVariables();
    EXPECT_NE(engine.dataSource, firstRecord);
    EXPECT_EQ(engine.centerLongitude, 7.658728);
    // The record leads back to its data source through a weak link, which lock() makes usable. A
    // limit set that way has to arrive in the record that the engine uses now.
    engine.dataSource->IDataSource.lock()->SetDownloadThreadLimit(3);
    EXPECT_EQ(engine.dataSource->tileDownloadThreads, 3);
}

TEST_F(SettingsTest, MistakesNameTheirPlace) {
    // The refusals are worked out while this table is built, so their log lines exist before the
    // loop starts. Names are trimmed before they are compared, which makes "sea" and " sea" the
    // same subtype defined twice.
    const std::pair<std::string, const char*> cases[] = {
        {Refusal<OrvaneDataSourceInterface>(R"({"tileDownloadThreads": 0})"), "tileDownloadThreads"},
        {Refusal<OrvaneDataSourceInterface>(R"({"baseAddresses": {"MAPBOX": "http://a"}})"), "MAPBOX"},
        {Refusal<OrvaneStyleInterface>(R"({"TerrainEdge": [{"metersGap": 0}]})"), "style 'mine', metersGap"},
        {Refusal<OrvaneStyleInterface>(
             R"({"kind": "TransNetwork", "name": "Lane", "TransportEdging": [{"metersGap": -1}]})"),
         "style 'Lane', metersGap"},
        {Refusal<OrvaneStyleInterface>(R"({"kind": "Buildings", "TopLevelCladding": [{"metersGapBetweenFloors": 0}]})"),
         "metersGapBetweenFloors"},
        {Refusal<OrvaneThemeInterface>(R"({"WaterToRender": [{"SubtypeName": "sea"}, {"SubtypeName": " sea"}]})"),
         "'sea'"},
        {Refusal<OrvaneThemeInterface>(R"({"EarthToRender": [{"SubtypeName": "undefined_subtype"}]})"),
         "undefined_subtype"},
        {Refusal<OrvaneThemeInterface>(R"({"TransportToRender": [{"SubtypeName": "a", "roadWidth": 2e9}]})"),
         "roadWidth"},
        {Refusal<OrvaneThemeInterface>(R"({"RoadTerrain": {"bridgeElevationDefault": -3e38}})"),
         "RoadTerrain.bridgeElevationDefault"},
    };
    for (const auto& [refusal, expected] : cases) EXPECT_THAT(refusal, HasSubstr(expected));
    EXPECT_EQ(Logged("An error occured due to the subtype 'sea' being defined twice."), 1);
}

TEST_F(SettingsTest, SubtypesAreOrderedAndFoundByTrimmedName) {
    // Has to be set before the theme is instantiated and searched, since the fallback for an
    // unknown subtype is expected to carry this style.
    Orvane::Instance().defaultOrvaneStyle = OrvaneStyleInterface::GetSystemDefaultStyle();
    const auto theme = Parse<OrvaneThemeInterface>(R"({
        "LandUseToRender": [{"SubtypeName": "park"}, {"SubtypeName": " wood "}, {"SubtypeName": "default_fallback"}],
        "BuildingsToRender": [{"SubtypeName": "hut", "style": {"kind": "Buildings", "groundLevelHeight": 4}}],
        "TransportToRender": [{"SubtypeName": "path", "roadWidth": 0, "style": {"kind": "TransNetwork"}}]})")
                           ->Instantiate();
    // The order counts down through the list: park has 3, wood 2 and default_fallback 1. The
    // spaces are trimmed from the stored name but not from the one asked for, so " wood " matches
    // nothing and gets the fallback, just as the empty name does.
    for (const auto& [name, order] : {std::pair("park", 3), {"wood", 2}, {" wood ", 1}, {"", 1}})
        EXPECT_EQ(theme->LanduseTerrain->GetTerrainSubType(name)->subtypeOrder, order) << name;

    // No road subtype of this name exists. The fallback must still be of the road's own type, as
    // the cast shows.
    const auto fallback = theme->RoadTerrain->GetTerrainSubType("canal");
    EXPECT_TRUE(dynamic_cast<OrvaneTerrainSubtype_Road*>(fallback.get()));
    EXPECT_EQ(fallback->style, Orvane::Instance().defaultOrvaneStyle);
    EXPECT_EQ(theme->BuildingsToRender[0]->StyleAs<OrvaneStyle_Buildings>()->groundLevelHeight, 4);
    // The theme gives a width of 0, which is raised to 1.
    EXPECT_EQ(theme->TransportToRender[0]->roadWidth, 1);
    EXPECT_TRUE(theme->TransportToRender[0]->StyleAs<OrvaneStyle_TransNetwork>()->IgnoreTunnels);
    // The park sets no height for its sides, so the value passed in comes back.
    EXPECT_EQ(theme->LandUseToRender[0]->GetSideHeight(7), 7);
}

TEST_F(SettingsTest, AStyleDrawsItsSidesBeforeItsTop) {
    const auto style = Parse<OrvaneStyleInterface>(R"({
        "TopMaterial": [{"name": "t0"}, {"name": "t1"}, {"name": "t2"}],
        "SideMaterial": [{"name": "s0"}, {"secondaryMaterial": {"name": "s1"}}, {"name": "s2"}]})")
                           ->Instantiate();
    // With three materials to choose from, 0.34 * 3 = 1.02 picks index 1 for the side and 0.17 * 3
    // = 0.51 picks index 0 for the top. Drawing in the other order would swap the two and change
    // how every seeded map looks.
    const StyleMaterials drawn = style->GetMaterials();  // A fresh generator draws 0.34, then 0.17.
    ASSERT_EQ(drawn.side.size(), 1);
    EXPECT_EQ(drawn.side[0]->name, "s1");
    EXPECT_EQ(drawn.top.at(0)->name, "t0");

    SimpleRNG rng;
    // With no side materials nothing is drawn for them, so the top gets the first number, 0.34,
    // and with it index 1.
    style->SideMaterial.clear();
    EXPECT_EQ(style->GetMaterials(&rng).top.at(0)->name, "t1");
    // A style without bridge materials still gives a list with one null entry, not an empty list.
    EXPECT_THAT(OrvaneStyle_TransNetwork().GetBridgeMaterial(), testing::ElementsAre(nullptr));
}

TEST_F(SettingsTest, EdgeAssetsAreMendedCopiedAndTurned) {
    const auto hedges = Parse<OrvaneStyleInterface>(R"({"TerrainEdge": [{"minScale": [0, 2, 0.05], "metersGap": 9}]})");
    OrvaneStyle_TransNetworkInterface road;
    road.CopyFrom(*hedges);
    // Scales below 0.1 are raised to it, so 0 and 0.05 both become 0.1. The maximum is then lifted
    // where it lies below the minimum: its y goes from 1 to 2. The edging was written for terrain
    // and must keep these values when copied to a road.
    EXPECT_TRUE(Near(road.TransportEdging.at(0).minScale, {0.1f, 2, 0.1f}));
    EXPECT_TRUE(Near(road.TransportEdging[0].maxScale, {1, 2, 1}));
    EXPECT_EQ(road.TransportEdging[0].metersGap, 9);

    using enum RotationType;
    // Lists where the asset's forward axis should point on the right side and on the left. The
    // first four types turn round between the sides; the two clockwise ones keep their direction.
    const std::tuple<RotationType, Vec3, Vec3> cases[] = {
        {TowardsCenter, kRight, -kRight},      {AwayFromCenter, -kRight, kRight},
        {TowardsTraffic, kForward, -kForward}, {AwayFromTraffic, -kForward, kForward},
        {AntiClockwise, -kForward, -kForward}, {Clockwise, kForward, kForward}};
    for (const auto& [type, onRight, onLeft] : cases)
        for (const bool left : {false, true})
            EXPECT_TRUE(Near(OrvaneTerrainEdgeAsset::CalcRotationFromDirection(kRight, kForward, type, left) * kForward,
                             left ? onLeft : onRight))
                << EnumName(type);
}

TEST_F(SettingsTest, TerrainCodesBecomeLayerMasks) {
    using enum TerrainTypeCode;
    const Orvane& engine = Orvane::Instance();
    // The code nothing adds no layer, so earth alone decides the mask. In the next check all
    // already covers water.
    EXPECT_EQ(engine.ConstructOrvaneLayerMask(std::array{earth, nothing}), LayerMask::Named({"OrvaneLanduse"}));
    EXPECT_EQ(engine.ConstructOrvaneLayerMask(std::array{water, all}),
              LayerMask::Named({"OrvaneLanduse", "OrvaneWater", "OrvaneTransportNetwork", "OrvaneBuilding"}));
}

class PoolTest : public test::WorldTest {
protected:
    /// Makes copies under a new parent, and gives them back with it.
    std::vector<Ref<SceneObject>> UseCopies(std::size_t count) {
        SceneObject& parent = SceneObject::Create("tile");
        // Held as Ref because the pool may destroy some of the copies; a Ref can still be tested
        // then, where a plain reference would dangle.
        std::vector<Ref<SceneObject>> copies;
        while (copies.size() < count) copies.emplace_back(pool.Instantiate(tree))->SetParent(&parent);
        pool.Destroy(parent);
        return copies;
    }

    AssetPoolManager& pool = AssetPoolManager::Instance();
    SceneObject& tree = SceneObject::Create("tree");
};

TEST_F(PoolTest, CopiesComeBackOldestFirstAndNeverDestroyed) {
    const auto copies = UseCopies(3);
    EXPECT_EQ(FindObject("tile"), nullptr);
    EXPECT_FALSE(copies[1]->ActiveSelf());
    // Destroys a waiting copy behind the pool's back. The pool has to notice and pass over it, so
    // the next request gets copies[1].
    DestroyImmediate(*copies[0]);

    SceneObject& reused = pool.Instantiate(tree, {1, 2, 3}, Quat());
    EXPECT_EQ(&reused, copies[1].Get());
    EXPECT_TRUE(reused.ActiveInHierarchy());

    // Going back puts the copy at the end of the queue: copies[2] has waited longer and comes
    // first, then copies[1] again.
    pool.Destroy(reused);
    EXPECT_EQ(&pool.Instantiate(tree), copies[2].Get());
    EXPECT_EQ(&pool.Instantiate(tree), copies[1].Get());
}

TEST_F(PoolTest, BothBoundsHold) {
    // One copy more than a pool may hold: the one at index MAX_POOL_SIZE - 1 is still kept, and
    // the one after it is destroyed.
    const auto copies = UseCopies(AssetPoolManager::MAX_POOL_SIZE + 1);
    EXPECT_TRUE(copies[AssetPoolManager::MAX_POOL_SIZE - 1]);
    EXPECT_FALSE(copies.back());

    // Nine more full rounds are handed back and their last copies survive. The single copy
    // returned after them is expected to be destroyed, which is the second bound.
    for (int round = 0; round < 9; ++round) EXPECT_TRUE(UseCopies(AssetPoolManager::MAX_POOL_SIZE).back());
    EXPECT_FALSE(UseCopies(1).front());
}

}  // namespace
}  // namespace orvane::engine
