/*
 * Turns a script's text into a list of commands. `ParseScript` splits the text into lines, skips
 * blank ones and comments, and passes the others to `ParseCommand`, which takes the first word as
 * the verb and checks the operand further for `wait` and `key`. A mistake in a line ends in
 * `Refuse`, which throws with the place of the command, so no partial script is returned.
 */
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "app/script/script.h"
#include "platform/data/data_node.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"

namespace orvane::app {
namespace {

// The carriage return is among them so that lines ending in "\r\n" lose it too.
constexpr std::string_view kBlanks = " \t\r";

std::string_view WithoutBlanks(std::string_view text) {
    // When there is nothing but blanks, the search gives `npos`; the minimum turns that into the
    // whole length, and the text becomes empty. Below, `npos + 1` wraps to 0 and keeps it empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

[[noreturn]] void Refuse(const Command& command, std::string_view problem) {
    throw SettingsError(fmt::format("{}: {}", command.where, problem));
}

void ReadSeconds(Command& command) {
    const char* end = command.operand.data() + command.operand.size();
    const auto [stop, error] = std::from_chars(command.operand.data(), end, command.seconds);
    // The number must fill the whole operand, so "2s" is refused. `from_chars` also accepts "inf"
    // and "nan", hence the test for a finite value.
    if (stop != end || error != std::errc() || !std::isfinite(command.seconds) || command.seconds < 0)
        Refuse(command, "expected a number of seconds");
}

void ReadKey(Command& command) {
    // The name may itself hold a blank: "Left Shift".
    const std::string_view text = command.operand;
    const std::size_t lastBlank = text.find_last_of(kBlanks);
    // "Left Shift down" splits into "Left Shift" and "down". Without a blank, `npos + 1` is 0 and
    // the state is the whole text, which the next check refuses.
    const std::string_view state = text.substr(lastBlank + 1);
    if (lastBlank == std::string_view::npos || (state != "down" && state != "up"))
        Refuse(command, "expected 'key KEY down' or 'key KEY up'");
    const std::string_view name = WithoutBlanks(text.substr(0, lastBlank));
    const std::optional<Key> key = Key::Named(name);
    if (!key) Refuse(command, fmt::format("there is no key '{}'", name));
    command.down = state == "down";
    command.operand = key->name;
}

Command ParseCommand(std::string_view line, std::string where) {
    const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
    // `where` is filled in first because `Refuse` needs it for its message.
    Command command{.operand = std::string(WithoutBlanks(line.substr(word.size()))), .where = std::move(where)};
    const std::optional<Verb> verb = EnumFromName<Verb>(word);
    if (!verb) Refuse(command, fmt::format("there is no command '{}'", word));
    if (command.operand.empty()) Refuse(command, fmt::format("'{}' needs an argument", word));

    command.verb = *verb;
    if (command.verb == Verb::wait) ReadSeconds(command);
    if (command.verb == Verb::key) ReadKey(command);
    return command;
}

}  // namespace

Script ParseScript(std::string_view text, std::string_view origin) {
    Script script;
    // Skipped lines are counted too, so the number matches the line in the file.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t length = std::min(text.find('\n'), text.size());
        const std::string_view line = WithoutBlanks(text.substr(0, length));
        // For "wait 1\ntap A" the first length is 6, and 7 characters go, with the line break. A
        // last line without a break has nothing after it, so the minimum keeps the removal within
        // the text.
        text.remove_prefix(std::min(length + 1, text.size()));
        if (!line.empty() && !line.starts_with('#'))
            script.push_back(ParseCommand(line, fmt::format("{}:{}", origin, number)));
    }
    return script;
}

Script LoadScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw SettingsError(fmt::format("{}: the file cannot be read", file.string()));
    return ParseScript(*text, file.string());
}

}  // namespace orvane::app
