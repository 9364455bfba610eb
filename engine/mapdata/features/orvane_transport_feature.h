#pragma once

#include "engine/mapdata/features/orvane_feature.h"

namespace orvane::engine {

class JsonValue;

/// A road, path, railway or ferry route. Its line is the outline.
class OrvaneTransportFeature : public OrvaneFeature {
public:
    static constexpr std::string_view PROPERTY_NAME_KIND = "kind";
    static constexpr std::string_view PROPERTY_NAME_SORT_KEY = "sort_rank";
    static constexpr std::string_view PROPERTY_NAME_IS_TUNNEL = "is_tunnel";
    static constexpr std::string_view PROPERTY_NAME_IS_BRIDGE = "is_bridge";
    static constexpr std::string_view PROPERTY_NAME_IS_LINK = "is_link";
    static constexpr std::string_view PROPERTY_NAME_KIND_DETAIL = "kind_detail";
    static constexpr std::string_view PROPERTY_NAME_ONEWAY = "oneway";
    static constexpr std::string_view PROPERTY_NAME_FORM_OF_WAY = "form_of_way";
    static constexpr std::string_view PROPERTY_NAME_NODE_START = "start_node";
    static constexpr std::string_view PROPERTY_NAME_NODE_END = "end_node";
    static constexpr std::string_view PROPERTY_IS_TRUE = "true";
    static constexpr std::string_view PROPERTY_IS_YES = "yes";

    using OrvaneFeature::OrvaneFeature;

    /// Each of these is true when the line has a point.
    bool InitialiseWithXYZ(const FeatureSource& source, GeoRing line);
    /// From the coordinates of a GeoJSON line. One that cannot be read is logged.
    bool InitialiseWithMercator(const FeatureSource& source, const JsonValue& positions);
    /// From eastings and northings in turn.
    bool InitialiseWithBNG(const FeatureSource& source, std::span<const std::string_view> numbers);

    void SetProperties(const FeatureProperties& properties) override;

    /// Chooses the subtype and hands the line to the renderer. True when it joined its tile's road graph.
    bool Instantiate();

    /// Applies the style's wishes: an ignored bridge becomes a plain road. True for a tunnel that is to be dropped.
    bool SatisfyIgnoreProperties();

    float CalcTopElevationMeters() override;
    std::string ToString() const override;

    /// Selects the subtype: "highway", "major_road", "minor_road", "rail", "path", "ferry" or another name.
    std::string FeatureKind;
    std::string FormOfWay;
    int FeatureSortKey = 0;
    bool IsTunnel = false;
    bool IsBridge = false;
    bool IsFeatureLink = false;
    bool IsOneWay = false;
    std::string KindDetail;
    /// The source's names for the two ends; empty when it has none.
    std::string StartNodeID;
    std::string EndNodeID;
};

}  // namespace orvane::engine
