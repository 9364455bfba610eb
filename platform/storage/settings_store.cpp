/*
 * Keeps the settings in a map that is read from disk once and written back when it has changed.
 * Setters and deletions only touch the map and raise `changed_`; `Save`, run at the end phase and
 * on destruction, turns the flag into at most one write. Loading leaves the flag down, so a
 * session that changes nothing writes nothing.
 */
#include "platform/storage/settings_store.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/data/data_node.h"
#include "platform/storage/files.h"
#include "platform/world/application.h"
#include "platform/world/log.h"

namespace orvane {

SettingsStore::SettingsStore() : file_(DataFolder() / "settings.json") {
    Load();
    App().On(Phase::End).Subscribe(*this, [this] { Save(); });
}

SettingsStore::~SettingsStore() {
    Save();
}

void SettingsStore::Load() {
    std::error_code failure;
    if (!std::filesystem::exists(file_, failure)) return;
    try {
        const DataNode root = DataNode::FromFile(file_);
        for (const auto& [key, node] : root.Members()) {
            using Limits = std::numeric_limits<int>;
            values_.emplace(key, node.IsText() ? Value(node.AsText())
                                               : Value(static_cast<int>(node.AsInteger(Limits::min(), Limits::max()))));
        }
    } catch (const SettingsError& error) {
        values_.clear();
        const std::string aside = file_.string() + ".damaged";
        // The damaged file moves away before a later save can write over it; an older .damaged
        // file is replaced.
        std::filesystem::rename(file_, aside, failure);
        LogWarning("The stored settings are damaged ({}). Starting with defaults; {}.", error.what(),
                   failure ? "the file could not be set aside" : "the file is set aside as " + aside);
    }
}

void SettingsStore::Save() {
    // Lowered before the write, so a failure is logged once for a change, not again at each
    // frame's end.
    if (!std::exchange(changed_, false)) return;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    try {
        // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw
        // an exception that the handler below does not catch.
        WriteFile(file_, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::system_error& error) {
        LogError("The settings could not be saved: {}", error.what());
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
    // An equal value costs no write. The kind counts too: the number 1 and the text "1" differ.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void SettingsStore::Delete(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

SettingsStore& Settings() {
    return Service<SettingsStore>();
}

}  // namespace orvane
