/*
 * Gathers raw material for seeds and mutations from the project's own sources and content. Source
 * files are scanned line by line as text for the fields that classes list, and content files are
 * parsed as JSON that may hold comments. Both go through `FilesBelow`, whose fixed order carries
 * over into the results.
 */
#include "fuzz/repository.h"

#include <algorithm>
#include <set>

#include "platform/data/content_folders.h"
#include "platform/storage/files.h"

namespace orvane::fuzz {
namespace {

/// The text between `from` and the first `to` after it; empty when either is missing.
std::string_view Between(std::string_view line, std::string_view from, std::string_view to) {
    const std::size_t start = line.find(from);
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start + from.size());
    const std::size_t end = line.find(to);
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end);
}

void AddListedFields(std::string_view source, std::vector<Texts>& classes) {
    while (!source.empty()) {
        const std::string_view line = source.substr(0, source.find('\n'));
        source.remove_prefix(std::min(line.size() + 1, source.size()));
        // A line `void Road::ListFields(Fields& fields)` starts the list {"Road"}, and a later
        // `fields("width"` makes it {"Road", "width"}. The class name must come first, as
        // `JsonMutator::LearnFamily` treats the first entry as the container.
        if (line.find("ListFields(Fields&") != std::string_view::npos)
            classes.push_back({std::string(Between(line, "void ", "::"))});
        if (const std::string_view field = Between(line, "fields(\"", "\""); !field.empty() && !classes.empty())
            classes.back().emplace_back(field);
    }
}

}  // namespace

nlohmann::ordered_json ParseLeniently(std::string_view text) {
    // Bad text gives a discarded value instead of an exception, so callers have to ask
    // `is_discarded`.
    return nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

std::optional<nlohmann::ordered_json> ContentJson(std::string_view resourcePath) {
    const std::optional<std::filesystem::path> file = FindContentFile(resourcePath, ".json");
    const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) return std::nullopt;
    return ParseLeniently(*text);
}

Texts ContentWith(std::initializer_list<std::string_view> members) {
    Texts documents;
    for (const std::string& text : FilesBelow(ORVANE_SOURCE "/content", ".json")) {
        const nlohmann::ordered_json document = ParseLeniently(text);
        // `contains` is false for anything but an object, so lists and discarded documents drop
        // out here.
        if (std::ranges::any_of(members, [&](std::string_view member) { return document.contains(member); }))
            documents.push_back(document.dump());
    }
    return documents;
}

Texts FilesBelow(const std::filesystem::path& folder, std::string_view extension) {
    // Directories are walked in no specified order. Sorting the paths keeps the contents in the
    // same order from run to run, which picks by index rely on.
    std::set<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.insert(entry.path());
    Texts contents;
    // A file that cannot be read still takes its place, as an empty text.
    for (const std::filesystem::path& file : files) contents.push_back(ReadFile(file).value_or(""));
    return contents;
}

std::vector<Texts> ListedFields() {
    std::vector<Texts> classes;
    for (const char* layer : {"app", "engine", "game", "platform"})
        for (const std::string& source : FilesBelow(std::filesystem::path(ORVANE_SOURCE) / layer, ".cpp"))
            AddListedFields(source, classes);
    return classes;
}

}  // namespace orvane::fuzz
