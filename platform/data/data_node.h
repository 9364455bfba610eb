#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class SceneObject;

/// Content, settings or arguments are wrong. The text names the file and the field or line; the program ends with
/// status 2, also when this comes out of a hook or a routine.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it stands, so that every complaint names the file and the field.
/// Each accessor throws `SettingsError` when the value is of another kind.
///
/// Documents may hold // comments. An object with "extends": "<resource path>" is that resource with the object's own
/// members laid over it.
class DataNode {
public:
    static DataNode FromFile(const std::filesystem::path& file);
    /// content/<path>.json. `asker` is where a missing resource is reported.
    static DataNode FromResource(std::string_view path, const DataNode* asker = nullptr);
    /// `origin` stands for the file's name in errors.
    static DataNode FromText(std::string_view text, std::string origin = "text");

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    long long AsInteger(long long min, long long max) const;
    const std::string& AsText() const;
    std::vector<DataNode> Items() const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// A member that must be there.
    DataNode operator[](std::string_view key) const;

    /// The file, or the origin of a text.
    const std::string& Origin() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The object from which "@Name" references in this value are looked up; null outside scenes and templates.
    SceneObject* Scope() const { return scope_; }
    DataNode WithScope(SceneObject& scope) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value, SceneObject* scope);

    std::shared_ptr<const Document> document_;
    const void* value_;
    SceneObject* scope_;
};

/// Throws `SettingsError`, at `asker` when there is one.
[[noreturn]] void FailMissingResource(std::string_view path, const DataNode* asker);

}  // namespace orvane
