/*
 * Searches text for listed words, strings random words together and reverses text. The two lists
 * serve both purposes: ContainsEither looks for their entries, and RandomWords draws from them for
 * the two Get functions.
 */
#include "engine/foundation/tools/words.h"

#include "engine/foundation/tools/parsing.h"
#include "engine/foundation/tools/utf8.h"
#include "engine/foundation/tools/value_text.h"
#include "platform/world/random.h"

namespace orvane::engine::MiscTools {
namespace {

// Each pick is independent, so a word may come up twice. A count of zero or less gives an empty
// string.
std::string RandomWords(std::span<const std::string_view> words, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        AppendToStringIfNotDefault(text, words[RandomRange(0, static_cast<int>(words.size()) - 1)], " ");
    return text;
}

}  // namespace

const std::array<std::string_view, 24> cussWords{
    "blockhead", "bonehead",  "buffoon", "chump",     "clodhopper",  "dimwit", "dingbat",  "doofus",
    "dunce",     "goofball",  "halfwit", "jerk",      "knucklehead", "loser",  "meathead", "nincompoop",
    "nitwit",    "numbskull", "plonker", "scoundrel", "slowpoke",    "twerp",  "wally",    "windbag"};

// Longer words stand before the ones they contain, because ContainsEither reports the first hit in
// list order: for "goddamn" it gives that word and not "damn".
const std::array<std::string_view, 24> curseWords{
    "motherfucker", "clusterfuck", "fuckwit", "fuck",     "bullshit",  "horseshit", "dipshit",  "shithead",
    "shit",         "arsehole",    "asshole", "jackass",  "dumbass",   "bastard",   "bollocks", "bugger",
    "crap",         "goddamn",     "damn",    "dickhead", "douchebag", "piss",      "tosser",   "wanker"};

std::optional<std::string_view> ContainsEither(std::string_view text, std::span<const std::string_view> substrings) {
    const std::string lowered = ToLower(text);
    // A match may lie inside another word: "Scrap" is lowered to "scrap", which holds "crap". The
    // result is a view of the list's entry, not of the text.
    for (const std::string_view substring : substrings)
        if (lowered.find(ToLower(substring)) != std::string::npos) return substring;
    return std::nullopt;
}

std::string GetCussWord(int numberOfWords) {
    return RandomWords(cussWords, numberOfWords);
}

std::string GetCurseWord(int numberOfWords) {
    return RandomWords(curseWords, numberOfWords);
}

std::string ReverseString(std::string_view text) {
    const std::vector<std::string_view> characters = Utf8::Characters(text);
    std::string reversed;
    // The order of the characters is turned round, while the bytes within each keep theirs.
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) reversed += *character;
    return reversed;
}

}  // namespace orvane::engine::MiscTools
