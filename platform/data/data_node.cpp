/*
 * Parses JSON into a shared document and hands out nodes, each a pointer to a value inside it
 * together with a share in its ownership. Parsing limits the nesting and then expands "extends";
 * after that the tree is not changed, so the pointers hold as long as some node keeps the
 * document. The accessors check the kind of value first and complain through Fail, which works out
 * where the value stands.
 */
#include "platform/data/data_node.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/data/content_folders.h"
#include "platform/storage/files.h"

namespace orvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;
constexpr int kLongestExtendsChain = 8;

const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

/// The library's message without its number, and without the text it last read, which may be a key.
std::string_view Explanation(const Json::exception& error) {
    // Drops the bracketed prefix up to "] ". Where "; last read" is absent, substr keeps the whole
    // rest. The view points into the exception.
    std::string_view text = error.what();
    text.remove_prefix(text.find("] ") + 2);
    return text.substr(0, text.find("; last read"));
}

Json Parse(std::string_view text, const std::string& origin, int chain);

Json ParseFile(const std::filesystem::path& file, int chain) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw SettingsError(fmt::format("{}: the file cannot be read", file.string()));
    return Parse(*text, file.string(), chain);
}

void ExpandExtends(Json& value, const std::string& origin, int chain) {
    if (!value.is_structured()) return;
    // Members come first, so what is laid over the base below is already expanded itself.
    for (Json& member : value) ExpandExtends(member, origin, chain);

    const auto extends = value.find("extends");
    if (extends == value.end()) return;
    const auto file = extends->is_string() ? FindContentFile(extends->get<std::string>(), ".json") : std::nullopt;
    if (!file) throw SettingsError(fmt::format("{}: extends: there is no resource {}", origin, extends->dump()));
    // The first text has chain 0, so eight bases in a row are accepted and a ninth is refused,
    // which also ends a circle of files.
    if (chain >= kLongestExtendsChain) throw SettingsError(fmt::format("{}: extends: it extends itself", origin));
    Json base = ParseFile(*file, chain + 1);
    value.erase(extends);
    // A merge patch goes into objects, replaces lists whole and removes what is null: {"a": 1,
    // "b": {"x": 1, "y": 2}} under {"a": null, "b": {"y": 5}} becomes {"b": {"x": 1, "y": 5}}.
    base.merge_patch(value);
    value = std::move(base);
}

Json Parse(std::string_view text, const std::string& origin, int chain) {
    const auto limitDepth = [&origin](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
        // ExpandExtends and PathTo recurse once for each level, so the depth is limited while
        // reading. This error is no Json::exception and passes the catch below unchanged.
        if (depth > kDeepestNesting) throw SettingsError(fmt::format("{}: the nesting is too deep", origin));
        return true;
    };
    try {
        Json root = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        ExpandExtends(root, origin, chain);
        return root;
    } catch (const Json::exception& error) {
        throw SettingsError(fmt::format("{}: {}", origin, Explanation(error)));
    }
}

/// Such as "objects[2].components.Camera". Worked out only for an error, so that nodes need not carry it.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
    // Compares addresses, so an equal value elsewhere is not mistaken for the wanted one.
    if (&from == &wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items())
        if (const std::optional<std::string> rest = PathTo(wanted, member.value()))
            return (from.is_array() ? "[" + member.key() + "]" : "." + member.key()) + *rest;
    return std::nullopt;
}

}  // namespace

struct DataNode::Document {
    Json root;
    std::string origin;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, SceneObject* scope)
    : document_(std::move(document)), value_(value), scope_(scope) {}

DataNode DataNode::FromFile(const std::filesystem::path& file) {
    const auto document = std::make_shared<Document>(Document{ParseFile(file, 0), file.string()});
    // The root's address is taken inside the shared document, where it stays put.
    return {document, &document->root, nullptr};
}

DataNode DataNode::FromResource(std::string_view path, const DataNode* asker) {
    const std::optional<std::filesystem::path> file = FindContentFile(path, ".json");
    if (!file) FailMissingResource(path, asker);
    return FromFile(*file);
}

DataNode DataNode::FromText(std::string_view text, std::string origin) {
    // Braces evaluate from left to right, so Parse has used `origin` before it is moved.
    const auto document = std::make_shared<Document>(Document{Parse(text, origin, 0), std::move(origin)});
    return {document, &document->root, nullptr};
}

bool DataNode::IsNull() const {
    return AsJson(value_).is_null();
}

bool DataNode::IsBool() const {
    return AsJson(value_).is_boolean();
}

bool DataNode::IsNumber() const {
    return AsJson(value_).is_number();
}

bool DataNode::IsText() const {
    return AsJson(value_).is_string();
}

bool DataNode::IsList() const {
    return AsJson(value_).is_array();
}

bool DataNode::IsObject() const {
    return AsJson(value_).is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return AsJson(value_).get<bool>();
}

double DataNode::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return AsJson(value_).get<double>();
}

long long DataNode::AsInteger(long long min, long long max) const {
    constexpr double kLargestExact = 0x1p53;
    const double number = AsNumber();
    if (number != std::floor(number)) Fail("expected a whole number");
    // Doubles above 2^53 skip some whole numbers. This test stands first, so that the casts after
    // it stay in range.
    if (std::abs(number) > kLargestExact || static_cast<long long>(number) < min ||
        static_cast<long long>(number) > max)
        Fail(fmt::format("expected a number from {} to {}", min, max));
    return static_cast<long long>(number);
}

const std::string& DataNode::AsText() const {
    if (!IsText()) Fail("expected a text");
    // The text belongs to the document and lasts as long as some node holds that.
    return AsJson(value_).get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<DataNode> items;
    for (const Json& item : AsJson(value_)) items.push_back({document_, &item, scope_});
    return items;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, DataNode>> members;
    for (const auto& [key, value] : AsJson(value_).get_ref<const Json::object_t&>())
        members.emplace_back(key, DataNode(document_, &value, scope_));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    // A member written as null is found and returned as a null node; only an absent one gives
    // nothing.
    const auto found = AsJson(value_).find(key);
    if (found == AsJson(value_).end()) return std::nullopt;
    return DataNode(document_, &*found, scope_);
}

DataNode DataNode::operator[](std::string_view key) const {
    std::optional<DataNode> member = Find(key);
    if (!member) Fail(fmt::format("the field '{}' is missing", key));
    return *std::move(member);
}

const std::string& DataNode::Origin() const {
    return document_->origin;
}

// Searches the whole document for this value, to say for example "level.json: objects[2].size:
// expected a number"; the root has no path. A value that came in through "extends" is reported
// under the extending file, whose document it is now part of.
void DataNode::Fail(std::string_view problem) const {
    std::string path = PathTo(AsJson(value_), document_->root).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw SettingsError(fmt::format("{}: {}{}{}", Origin(), path, path.empty() ? "" : ": ", problem));
}

DataNode DataNode::WithScope(SceneObject& scope) const {
    return {document_, value_, &scope};
}

void FailMissingResource(std::string_view path, const DataNode* asker) {
    const std::string problem = fmt::format("there is no resource '{}'", path);
    // Fail does not return, so the throw below is for a null `asker`.
    if (asker) asker->Fail(problem);
    throw SettingsError(problem);
}

}  // namespace orvane
