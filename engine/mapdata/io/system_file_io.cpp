/*
 * Both readers go through one line splitter, which takes the whole file at once, drops a leading
 * UTF-8 byte order mark and trims each line. GetTextFromFile joins those lines again, and LoadCSV
 * cuts them at commas. The functions share no state and can be called in any order.
 */
#include "engine/mapdata/io/system_file_io.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/foundation/tools/parsing.h"
#include "platform/storage/files.h"

namespace orvane::engine::SystemFileIO {
namespace {

/// A line ends at a line feed, a carriage return, or the two together.
std::vector<std::string> ReadTrimmedLines(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error(fmt::format("Cannot read '{}'", path.string()));

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view rest = *text;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    while (!rest.empty()) {
        // Without a further break the search gives npos, and substr then takes all that is left.
        const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
        lines.emplace_back(MiscTools::Trimmed(line));
        rest.remove_prefix(line.size());
        // "a\r\n\r\nb" gives "a", "" and "b". A break at the very end adds no empty line.
        if (!rest.empty()) rest.remove_prefix(rest.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::string GetTextFromFile(const std::filesystem::path& path) {
    std::string text;
    for (const std::string& line : ReadTrimmedLines(path)) {
        // The text stays empty through leading empty lines, so "", "a", "", "b" becomes "a\n\nb".
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

bool TryWriteNewFile(const std::filesystem::path& path, std::string_view contents, bool killIfExists) {
    if (!killIfExists && std::filesystem::exists(path)) return false;
    WriteFile(path, contents);
    return true;
}

std::vector<std::vector<std::string>> LoadCSV(const std::filesystem::path& path) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : ReadTrimmedLines(path)) {
        // A row starts with one empty field, so back() is valid even when the line begins with a
        // comma. "a,,b" gives three fields, an empty line one.
        std::vector<std::string>& fields = rows.emplace_back(1);
        for (const char c : line) {
            if (c == ',')
                fields.emplace_back();
            else
                fields.back() += c;
        }
    }
    return rows;
}

void EnsurePathInPlatformFormat(std::string& path) {
    std::replace(path.begin(), path.end(), '\\', '/');
}

}  // namespace orvane::engine::SystemFileIO
