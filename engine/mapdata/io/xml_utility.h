#pragma once

#include <filesystem>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace orvane::engine::XmlUtility {

/// Reads a file into `document`. No external entity is ever loaded. Throws `std::runtime_error`, naming the file, when
/// it is missing, malformed or nested deeper than `kMaxNestingDepth`.
void LoadDocument(const std::filesystem::path& file, pugi::xml_document& document);

/// The first child of that name, else the first result of the same search in each child. Empty when there is none.
pugi::xml_node GetDecendantXMLNode(std::string_view xmlNodeName, const pugi::xml_node& parentXmlNode);

}  // namespace orvane::engine::XmlUtility
