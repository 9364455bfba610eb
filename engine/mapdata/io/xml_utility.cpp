/*
 * Loads XML into a caller's document and finds elements in it by name. The depth is checked once,
 * right after loading, so that recursive code such as the search here can go through the tree
 * without exhausting the stack.
 */
#include "engine/mapdata/io/xml_utility.h"

#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/mapdata/io/limits.h"

namespace orvane::engine::XmlUtility {
namespace {

/// The library reads and walks a tree without recursion; whoever goes through it afterwards may not.
struct DepthCheck final : pugi::xml_tree_walker {
    // Top-level nodes have depth 0, so 128 levels pass and a node on the 129th ends the walk,
    // which makes traverse return false.
    bool for_each(pugi::xml_node& /*node*/) override { return static_cast<std::size_t>(depth()) < kMaxNestingDepth; }
};

}  // namespace

void LoadDocument(const std::filesystem::path& file, pugi::xml_document& document) {
    const auto refuse = [&file](std::string_view problem) {
        throw std::runtime_error(fmt::format("Cannot read '{}': {}", file.string(), problem));
    };
    // The overload with an error code does not throw, so a path that cannot be examined is refused
    // with the same message.
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) refuse("there is no such file");
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        refuse(fmt::format("{} at byte {}", result.description(), result.offset));
    if (DepthCheck check; !document.traverse(check)) refuse("its elements are nested too deeply");
}

pugi::xml_node GetDecendantXMLNode(std::string_view xmlNodeName, const pugi::xml_node& parentXmlNode) {
    // All direct children are compared before any is entered, so a match in a later sibling wins
    // over a deeper one in an earlier sibling.
    for (const pugi::xml_node& child : parentXmlNode)
        if (child.name() == xmlNodeName) return child;
    for (const pugi::xml_node& child : parentXmlNode)
        if (const pugi::xml_node found = GetDecendantXMLNode(xmlNodeName, child)) return found;
    return {};
}

}  // namespace orvane::engine::XmlUtility
