/// One libFuzzer program for every target; fuzz/run drives it. Options with two dashes are ours:
///
///     --list            prints the targets' names
///     --target=NAME     chooses one
///     --prepare=FOLDER  writes its seeds and its dictionary there, and ends
///     --blind           mutates the seeds in a fixed order, whatever the coverage
///     --log             prints the engine's log
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include <fmt/format.h>

#include "fuzz/mutator.h"
#include "fuzz/sandbox.h"
#include "fuzz/target.h"
#include "platform/storage/files.h"

namespace orvane::fuzz {
namespace {

/// libFuzzer's entry points take no context.
Target target;
std::unique_ptr<Mutator> mutator;
bool isBlind = false;

std::vector<Target> AllTargets() {
    return {VectorTileTarget(), GeoJsonTileTarget(), TileGeometryTarget(), GmlTarget(),
            CsvTarget(),        ElevationTarget(),   DataSourceTarget(),   ThemeTarget(),
            SceneTarget(),      StoreTarget(),       ScriptTarget(),       CipherTarget()};
}

/// What follows the option's name.
std::optional<std::string_view> FindOption(std::span<char*> arguments, std::string_view name) {
    for (const std::string_view argument : arguments)
        if (argument.starts_with(name)) return argument.substr(name.size());
    return std::nullopt;
}

void WriteSeedsAndDictionary(const std::filesystem::path& folder) {
    for (int number = 0; const std::string& seed : mutator->Seeds())
        WriteFile(folder / "seeds" / std::to_string(number++), seed);

    constexpr std::size_t kLongestWord = 64;
    std::string dictionary = "# libFuzzer refuses an empty file.\n";
    for (const std::string& word : mutator->Words()) {
        if (word.empty() || word.size() > kLongestWord) continue;
        const std::vector<std::uint8_t> bytes(word.begin(), word.end());
        dictionary += fmt::format("\"\\x{:02x}\"\n", fmt::join(bytes, "\\x"));
    }
    WriteFile(folder / "dictionary", dictionary);
}

void Initialize(std::span<char*> arguments) {
    const std::optional<std::string_view> name = FindOption(arguments, "--target=");
    const bool wantsList = FindOption(arguments, "--list").has_value();
    for (const Target& known : AllTargets()) {
        if (wantsList) fmt::print("{}\n", known.name);
        if (known.name == name) target = known;
    }
    if (wantsList) std::exit(EXIT_SUCCESS);
    if (!target.run) {
        fmt::print(stderr, "Choose a target with --target=NAME; --list prints their names.\n");
        std::exit(EXIT_FAILURE);
    }

    mutator = std::make_unique<Mutator>(target);
    isBlind = FindOption(arguments, "--blind").has_value();
    Sandbox::Prepare({.printLog = FindOption(arguments, "--log").has_value()});
    if (const std::optional<std::string_view> folder = FindOption(arguments, "--prepare=")) {
        WriteSeedsAndDictionary(*folder);
        std::exit(EXIT_SUCCESS);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char** const* argv) {
    Initialize(std::span(*argv, *argc));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target.run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::string mutant = isBlind ? mutator->NextBlind() : mutator->Mutate({data, size}, maxSize, seed);
    return mutant.copy(data, maxSize);
}

}  // namespace orvane::fuzz
