/*
 * Reads style assets from content and turns them into the styles that a run draws with. ReadAsset
 * picks the class from the content's kind, and the virtual ListFields of that class decides which
 * members are read. Instantiate then makes the matching runtime style and fills it through the
 * virtual SetVariables. The subclass versions of SetVariables, CopyFrom, ListFields and Validate
 * call the base version first and then handle their own fields.
 */
#include "engine/core/settings/style_interface.h"

#include <filesystem>

#include "engine/core/settings/system_default.h"

namespace orvane::engine {
namespace {

enum class StyleKind { Plain, Buildings, TransNetwork };
ORVANE_ENUM_NAMES(StyleKind, Plain, Buildings, TransNetwork)

std::shared_ptr<OrvaneStyleInterface> NewStyleAsset(StyleKind kind) {
    if (kind == StyleKind::Buildings) return std::make_shared<OrvaneStyle_BuildingsInterface>();
    if (kind == StyleKind::TransNetwork) return std::make_shared<OrvaneStyle_TransNetworkInterface>();
    return std::make_shared<OrvaneStyleInterface>();
}

template <class Style>
std::shared_ptr<OrvaneStyle> StyleFrom(const OrvaneStyleInterface& asset) {
    auto style = std::make_shared<Style>();
    // SetVariables skips fields that the style lacks, so Style has to match the asset's kind; with
    // a plain OrvaneStyle, building or road fields would be dropped without an error.
    asset.SetVariables(*style);
    return style;
}

template <class Asset>
void RequireGaps(const DataNode& node, const StyleSettings& style, const std::vector<Asset>& assets, float Asset::* gap,
                 std::string_view gapName) {
    for (const Asset& asset : assets) {
        // Testing for what passes also refuses NaN, along with 0 and negative gaps.
        if (asset.*gap > 0) continue;
        // The constructor clears the name, so a style that gives none is reported by its file: an
        // origin of styles/Park.json gives Park.
        const std::string name = style.name.empty() ? std::filesystem::path(node.Origin()).stem().string() : style.name;
        node.Fail(fmt::format("in the style '{}', {} must be above 0", name, gapName));
    }
}

}  // namespace

// Assets start with no name and no least area, unlike StyleSettings, whose defaults are
// "OrvaneStyle" and 4. SetVariables carries these values into the runtime style.
OrvaneStyleInterface::OrvaneStyleInterface() {
    name.clear();
    minAreaToFillSqrMeters = 0;
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyleInterface::ReadAsset(const DataNode& node) {
    const std::optional<DataNode> kind = node.Find("kind");
    auto asset = NewStyleAsset(kind ? ReadAs<StyleKind>(*kind) : StyleKind::Plain);
    // No ListFields names "kind", so it is passed apart from the fields.
    ReadFields(node, *asset, {"kind"});
    return asset;
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyleInterface::GetSystemDefault() {
    return FindSystemDefault<OrvaneStyleInterface>("SystemDefaultTheme/OrvaneStyle/DefaultStyle");
}

// Static functions are not virtual, so GetSystemDefault here means the plain version, even when
// this is called through a subclass.
std::shared_ptr<OrvaneStyle> OrvaneStyleInterface::GetSystemDefaultStyle() {
    const auto asset = GetSystemDefault();
    return asset ? asset->Instantiate() : nullptr;
}

std::shared_ptr<OrvaneStyle> OrvaneStyleInterface::Instantiate() const {
    return StyleFrom<OrvaneStyle>(*this);
}

void OrvaneStyleInterface::SetVariables(OrvaneStyle& style) const {
    // Assigning through the base copies the whole of StyleSettings, so a field added there needs
    // no line here. The lists are copied, but their materials are shared.
    static_cast<StyleSettings&>(style) = *this;
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyleInterface::ShallowCopy() const {
    return std::make_shared<OrvaneStyleInterface>(*this);
}

// Limited to StyleSettings, so a target of a subclass keeps its building or road fields. CopyFrom
// relies on this to copy between different kinds.
void OrvaneStyleInterface::ShallowCopyInto(OrvaneStyleInterface& target) const {
    static_cast<StyleSettings&>(target) = *this;
}

void OrvaneStyleInterface::ListFields(Fields& fields) {
    fields("name", name);
    fields("TopMaterial", TopMaterial);
    fields("topUvMethod", topUvMethod);
    fields("includeSides", includeSides);
    fields("SideMaterial", SideMaterial);
    fields("sideUvMethod", sideUvMethod);
    fields("minSideHeight", minSideHeight);
    fields("maxSideHeight", maxSideHeight);
    fields("imageOverlayMethod", imageOverlayMethod);
    fields("bypassSmallAreas", bypassSmallAreas);
    fields("minAreaToFillSqrMeters", minAreaToFillSqrMeters);
    fields("TerrainFill", TerrainFill);
    fields("TerrainEdge", TerrainEdging);
}

void OrvaneStyleInterface::Validate(const DataNode& node) {
    OrvaneTerrainAsset::ValidateTerrainAssets(TerrainFill);
    OrvaneTerrainAsset::ValidateTerrainAssets(TerrainEdging);
    RequireGaps(node, *this, TerrainEdging, &OrvaneTerrainEdgeAsset::metersGap, "metersGap");
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyle_BuildingsInterface::GetSystemDefault() {
    return FindSystemDefault<OrvaneStyleInterface>("SystemDefaultTheme/OrvaneStyle/DefaultStyleBuilding");
}

std::shared_ptr<OrvaneStyle> OrvaneStyle_BuildingsInterface::Instantiate() const {
    return StyleFrom<OrvaneStyle_Buildings>(*this);
}

void OrvaneStyle_BuildingsInterface::SetVariables(OrvaneStyle& style) const {
    OrvaneStyleInterface::SetVariables(style);
    // The cast succeeds only for a style with building fields; a plain or road style gets just the
    // common ones.
    if (auto* building = dynamic_cast<BuildingStyleSettings*>(&style)) *building = *this;
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyle_BuildingsInterface::ShallowCopy() const {
    return std::make_shared<OrvaneStyle_BuildingsInterface>(*this);
}

void OrvaneStyle_BuildingsInterface::CopyFrom(const OrvaneStyleInterface& fromStyle) {
    OrvaneStyleInterface::CopyFrom(fromStyle);
    // A source of another kind has no building fields to give, so this style's floor heights and
    // cladding stay as they were.
    if (const auto* building = dynamic_cast<const OrvaneStyle_BuildingsInterface*>(&fromStyle))
        static_cast<BuildingStyleSettings&>(*this) = *building;
}

// Replaces AUTO_SIDE_HEIGHT, which both bounds start with, so that GetSideHeight draws between 3
// and 12 m.
void OrvaneStyle_BuildingsInterface::LoadDefaults() {
    minSideHeight = MIN_BUILDINGS_DEFAULT_SIDE_HEIGHT;
    maxSideHeight = MAX_BUILDINGS_DEFAULT_SIDE_HEIGHT;
}

void OrvaneStyle_BuildingsInterface::ListFields(Fields& fields) {
    OrvaneStyleInterface::ListFields(fields);
    fields("ignoreRealBuildingHeights", ignoreRealBuildingHeights);
    fields("groundLevelHeight", groundLevelHeight);
    fields("topLevelHeight", topLevelHeight);
    fields("GroundLevelCladding", GroundLevelCladding);
    fields("MidSectionCladding", MidSectionCladding);
    fields("TopLevelCladding", TopLevelCladding);
}

void OrvaneStyle_BuildingsInterface::Validate(const DataNode& node) {
    using Cladding = OrvaneTerrainCladdingAsset;
    OrvaneStyleInterface::Validate(node);
    for (const auto* section : {&GroundLevelCladding, &MidSectionCladding, &TopLevelCladding}) {
        RequireGaps(node, *this, *section, &Cladding::metersGapAcross, "metersGapAcross");
        RequireGaps(node, *this, *section, &Cladding::metersGapBetweenFloors, "metersGapBetweenFloors");
    }
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyle_TransNetworkInterface::GetSystemDefault() {
    return FindSystemDefault<OrvaneStyleInterface>("SystemDefaultTheme/OrvaneStyle/DefaultStyleTransport");
}

std::shared_ptr<OrvaneStyle> OrvaneStyle_TransNetworkInterface::Instantiate() const {
    return StyleFrom<OrvaneStyle_TransNetwork>(*this);
}

void OrvaneStyle_TransNetworkInterface::SetVariables(OrvaneStyle& style) const {
    OrvaneStyleInterface::SetVariables(style);
    if (auto* road = dynamic_cast<TransNetworkStyleSettings*>(&style)) *road = *this;
}

std::shared_ptr<OrvaneStyleInterface> OrvaneStyle_TransNetworkInterface::ShallowCopy() const {
    return std::make_shared<OrvaneStyle_TransNetworkInterface>(*this);
}

void OrvaneStyle_TransNetworkInterface::CopyFrom(const OrvaneStyleInterface& fromStyle) {
    OrvaneStyleInterface::CopyFrom(fromStyle);
    // Cleared first, so copying twice does not double the edging. The source's entries lack the
    // road flags, so each is copied into a new road entry.
    TransportEdging.clear();
    for (const OrvaneTerrainEdgeAsset& edging : fromStyle.TerrainEdging)
        TransportEdging.emplace_back().CopyFrom(edging);
}

void OrvaneStyle_TransNetworkInterface::ListFields(Fields& fields) {
    OrvaneStyleInterface::ListFields(fields);
    fields("IntersectionMaterial", IntersectionMaterial);
    fields("BridgeMaterial", BridgeMaterial);
    fields("ignoreTunnels", IgnoreTunnels);
    fields("ignoreBridges", IgnoreBridges);
    fields("BridgeRampLength", BridgeRampLength);
    fields("TransportEdging", TransportEdging);
}

void OrvaneStyle_TransNetworkInterface::Validate(const DataNode& node) {
    using Edging = OrvaneTerrainEdgeAsset_TransNetwork;
    OrvaneStyleInterface::Validate(node);
    // metersGap is declared in the base asset, so the pointer to it has the type of a member of
    // OrvaneTerrainEdgeAsset. Naming Edging as the template argument lets it convert; deduction
    // would find two different types and not compile.
    RequireGaps<Edging>(node, *this, TransportEdging, &Edging::metersGap, "metersGap");
}

}  // namespace orvane::engine
