#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace orvane::gl {

/// What the GPU holds for each asset: made on first use, made again after an edit, dropped when the asset is gone.
template <class Asset, class Copy>
class AssetCache {
public:
    /// The copy keeps its address for as long as the asset lives.
    Copy& For(const std::shared_ptr<Asset>& asset) {
        const auto [place, isNew] = entries_.try_emplace(asset.get(), asset);
        Entry& entry = place->second;
        if (!isNew && (entry.asset.expired() || entry.revision != asset->Revision())) entry = Entry(asset);
        return entry.copy;
    }

    void DropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<Asset>& source)
            : asset(source), revision(source->Revision()), copy(*source) {}

        std::weak_ptr<Asset> asset;
        std::uint64_t revision;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries_;
};

}  // namespace orvane::gl
