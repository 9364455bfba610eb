#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/world/ref.h"

namespace orvane {

/// The persistent key-value store: the flat object in settings.json of the data folder.
/// The changes of one frame reach the disk together, at its end. A damaged file is set aside and reported.
class SettingsStore : public Tracked {
public:
    SettingsStore();
    ~SettingsStore();

    bool Has(std::string_view key) const { return values_.contains(key); }
    /// The fallback also stands in for a value of the other kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes pending changes now. A failure is logged.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

/// The application's store.
SettingsStore& Settings();

}  // namespace orvane
