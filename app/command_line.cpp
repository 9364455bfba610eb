/*
 * Turns the program's arguments into a `CommandLine`, or throws `SettingsError`.
 * `ParseCommandLine` declares two subcommands whose options write straight into its local
 * variables during the parse, so those variables must outlive it. Both subcommands bind their
 * common options to the same `CommandLine`, while the options of `view` gather in a separate
 * `ViewOptions`.
 */
#include "app/command_line.h"

#include <cstdio>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/assets/image.h"
#include "platform/data/data_node.h"

namespace orvane::app {
namespace {

void ReadSize(const std::string& text, ApplicationOptions& options) {
    constexpr int kSmallestSide = 16;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= Image::kMaxSide; };
    std::istringstream stream(text);
    char separator = 0;
    stream >> options.width >> separator >> options.height;
    // "1280x720" reads as 1280, 'x' and 720. The end of the text must come right after the last
    // digit, so "1280x720p" is refused, and so is a trailing blank. A number too large for an int
    // puts the stream in its failed state.
    if (!stream || !stream.eof() || separator != 'x' || !fits(options.width) || !fits(options.height))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 16 to 8192");
}

void AddCommonOptions(CLI::App& command, CommandLine& line) {
    ApplicationOptions& options = line.application;
    command.add_flag("--headless", options.headless, "Open no window, and step frames as fast as possible");
    command.add_option("--script", line.script, "Play this script, and end with it")->type_name("FILE");
    command.add_option("--screenshot", line.screenshot, "Save a picture at the end")->type_name("FILE");
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "Of the window, in pixels")
        ->type_name("WxH");
    command.add_option("--data-dir", options.dataFolder, "Where settings and map tiles are kept")->type_name("DIR");
    command.add_option("--seed", options.seed, "Makes every random choice repeatable")->type_name("N");
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line{.application = {.headless = false}};
    ViewOptions viewOptions;

    CLI::App program("Builds a 3D city from map tiles, and plays a game in it.", "orvane");
    // Exactly one subcommand is taken, so `view` and `play` cannot both write the fields that they
    // share.
    program.require_subcommand(1);

    CLI::App& view = *program.add_subcommand("view", "Generate a city and fly around it");
    view.add_option("--place", viewOptions.place, "The centre, in degrees")->type_name("\"LAT, LNG\"");
    view.add_option("--metres", viewOptions.metres, "The side of the area")->type_name("N");
    view.add_option("--data-source", viewOptions.dataSource, "Where the map data comes from")->type_name("FILE");
    view.add_option("--theme", viewOptions.theme, "How the city looks")->type_name("FILE");
    AddCommonOptions(view, line);

    CLI::App& play = *program.add_subcommand("play", "Play the game");
    play.add_option("--scene", line.scene, "Start in this scene; PrewScene is the level")->type_name("NAME");
    AddCommonOptions(play, line);

    try {
        program.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // This handler must stand before the one for `ParseError`, from which `CallForHelp`
        // derives. Otherwise a request for help would end as an error.
        std::fputs(program.help().c_str(), stdout);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw SettingsError(std::string(error.what()) + " (see orvane --help)");
    }
    // The copy waits until the parse has filled `viewOptions`. `Run` tells the two subcommands
    // apart by whether `line.view` is set.
    if (view.parsed()) line.view = viewOptions;
    return line;
}

}  // namespace orvane::app
