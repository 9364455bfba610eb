/// Assets by resource path. The resource P is content/P.json, loaded once and shared.
///
/// An asset is a class with one of
///   void ListFields(Fields&)                                    the usual case
///   static std::shared_ptr<T> ReadAsset(const DataNode&)        it picks a subclass, or has a format of its own
///   static std::shared_ptr<T> LoadAsset(std::string_view path)  it is not JSON; null when there is no such file
/// A member `name` that the file leaves empty becomes the last part of the path.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "platform/data/content_folders.h"
#include "platform/data/fields.h"

namespace orvane {

namespace detail {

/// Throws when a resource asks for itself.
std::shared_ptr<void> CachedResource(std::type_index type, std::string_view path,
                                     const std::function<std::shared_ptr<void>()>& load);

template <class T>
concept HasOwnFileFormat = requires { T::LoadAsset(std::string_view()); };

}  // namespace detail

/// Builds an asset from a node; it is not shared.
template <class T>
std::shared_ptr<T> ReadAsset(const DataNode& node) {
    if constexpr (requires {
                      { T::ReadAsset(node) } -> std::same_as<std::shared_ptr<T>>;
                  }) {
        return T::ReadAsset(node);
    } else {
        auto asset = std::make_shared<T>();
        ReadFields(node, *asset);
        return asset;
    }
}

/// Builds an asset from any file, such as one named on the command line.
template <class T>
std::shared_ptr<T> LoadAssetFile(const std::filesystem::path& file) {
    std::shared_ptr<T> asset = ReadAsset<T>(DataNode::FromFile(file));
    if constexpr (requires { asset->name = std::string(); })
        if (asset->name.empty()) asset->name = file.stem().string();
    return asset;
}

/// Null when there is no such resource. One that is there but wrong throws `SettingsError`.
template <class T>
std::shared_ptr<T> FindResource(std::string_view path) {
    return std::static_pointer_cast<T>(detail::CachedResource(typeid(T), path, [path]() -> std::shared_ptr<T> {
        if constexpr (detail::HasOwnFileFormat<T>) {
            return T::LoadAsset(path);
        } else {
            const std::optional<std::filesystem::path> file = FindContentFile(path, ".json");
            return file ? LoadAssetFile<T>(*file) : nullptr;
        }
    }));
}

/// Throws `SettingsError` also for a missing resource.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path) {
    std::shared_ptr<T> resource = FindResource<T>(path);
    if (!resource) FailMissingResource(path, nullptr);
    return resource;
}

template <class T>
std::shared_ptr<T> ReadAssetField(const DataNode& node) {
    if (node.IsNull()) return nullptr;
    if constexpr (!detail::HasOwnFileFormat<T> || requires { T::ReadAsset(node); })
        if (!node.IsText()) return ReadAsset<T>(node);
    std::shared_ptr<T> resource = FindResource<T>(node.AsText());
    if (!resource) FailMissingResource(node.AsText(), &node);
    return resource;
}

}  // namespace orvane
