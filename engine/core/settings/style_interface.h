/// Style files. The member "kind", "Buildings" or "TransNetwork", picks a subclass.
#pragma once

#include "engine/core/theme/style.h"

namespace orvane::engine {

class OrvaneStyleInterface : public StyleSettings {
public:
    OrvaneStyleInterface();
    virtual ~OrvaneStyleInterface() = default;

    static std::shared_ptr<OrvaneStyleInterface> ReadAsset(const DataNode& node);

    /// Null, with an error message, when the resource is missing.
    static std::shared_ptr<OrvaneStyleInterface> GetSystemDefault();
    static std::shared_ptr<OrvaneStyle> GetSystemDefaultStyle();

    /// A new style of this asset's kind.
    virtual std::shared_ptr<OrvaneStyle> Instantiate() const;
    /// Copies the fields that the asset's kind and the style's have in common.
    virtual void SetVariables(OrvaneStyle& style) const;
    virtual std::shared_ptr<OrvaneStyleInterface> ShallowCopy() const;
    /// The fields that every kind has.
    void ShallowCopyInto(OrvaneStyleInterface& target) const;
    virtual void CopyFrom(const OrvaneStyleInterface& fromStyle) { fromStyle.ShallowCopyInto(*this); }
    virtual void LoadDefaults() {}

    virtual void ListFields(Fields& fields);
    /// Mends the assets' scale bounds, and refuses gaps that would never end a row.
    virtual void Validate(const DataNode& node);
};

class OrvaneStyle_BuildingsInterface final : public OrvaneStyleInterface, public BuildingStyleSettings {
public:
    static constexpr float MIN_BUILDINGS_DEFAULT_SIDE_HEIGHT = 3;
    static constexpr float MAX_BUILDINGS_DEFAULT_SIDE_HEIGHT = 12;

    static std::shared_ptr<OrvaneStyleInterface> GetSystemDefault();

    std::shared_ptr<OrvaneStyle> Instantiate() const override;
    void SetVariables(OrvaneStyle& style) const override;
    std::shared_ptr<OrvaneStyleInterface> ShallowCopy() const override;
    void CopyFrom(const OrvaneStyleInterface& fromStyle) override;
    void LoadDefaults() override;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
};

class OrvaneStyle_TransNetworkInterface final : public OrvaneStyleInterface, public TransNetworkStyleSettings {
public:
    OrvaneStyle_TransNetworkInterface() { IgnoreTunnels = true; }

    static std::shared_ptr<OrvaneStyleInterface> GetSystemDefault();

    std::shared_ptr<OrvaneStyle> Instantiate() const override;
    void SetVariables(OrvaneStyle& style) const override;
    std::shared_ptr<OrvaneStyleInterface> ShallowCopy() const override;
    /// The other style's terrain edging also becomes this one's road edging.
    void CopyFrom(const OrvaneStyleInterface& fromStyle) override;

    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
};

}  // namespace orvane::engine
