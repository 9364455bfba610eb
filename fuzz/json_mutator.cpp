/*
 * Alters JSON documents one place at a time, drawing on names and values gathered beforehand.
 * Learning flattens a document into places, files each value under its name, and records an
 * object's name and members as a family; the field lists in the sources add families without
 * values. Mutating flattens its document the same way, picks one place and lets the kind of value
 * there decide the change. It leaves both tables alone, so equal dice give equal mutants as long
 * as nothing is learned in between.
 */
#include "fuzz/json_mutator.h"

#include <cmath>

#include "fuzz/repository.h"

namespace orvane::fuzz {
namespace {

using Json = JsonMutator::Json;

constexpr double kAwkwardNumbers[] = {0,    1,   -1,  2,    0.5,        1e-3,        1e-7, 1e-30, 1e-44, 90,
                                      -180, 1e3, 1e5, 1e19, 2147483647, -2147483648, 3e38, -3e38, 1e300};

/// The library copies and writes by recursion.
bool IsShallow(std::string_view document) {
    constexpr int kDeepest = 150;
    int depth = 0;
    for (const char letter : document) {
        // A closing bracket at depth 0 is ignored, or a run of them at the start would hide the
        // nesting that follows. 150 open brackets pass, the 151st does not.
        depth += (letter == '[' || letter == '{') - (depth > 0 && (letter == ']' || letter == '}'));
        if (depth > kDeepest) return false;
    }
    return true;
}

Json ChangedNumber(double number, Dice& dice) {
    const double sign = dice.OneIn(2) ? 1 : -1;
    switch (dice.Below(3)) {
        case 0: return dice.Pick(kAwkwardNumbers);
        // Scales by a factor from 0.001 to 1000. A product too large for a double becomes
        // infinite, which the library writes as null, so the text is still JSON.
        case 1: return number * std::pow(10, sign * static_cast<double>(1 + dice.Below(3)));
        // In degrees, from a millimetre to the next town.
        default: return number + sign * std::ldexp(1, -static_cast<int>(dice.Below(28)));
    }
}

Json AnyValue(Dice& dice) {
    const auto number = [&] { return dice.Pick(kAwkwardNumbers); };
    switch (dice.Below(8)) {
        case 0: return nullptr;
        case 1: return dice.OneIn(2);
        case 2: return dice.OneIn(2) ? "" : "@";
        case 3: return dice.OneIn(2) ? Json::array() : Json::object();
        case 4: return {number(), number(), number()};
        default: return number();
    }
}

void ChangeItems(Json& list, Dice& dice) {
    auto& items = list.get_ref<Json::array_t&>();
    // Never the end, so erasing always has an item to remove. The list must not be empty, as
    // `Below` divides by its size.
    const auto anywhere = [&] { return items.begin() + static_cast<std::ptrdiff_t>(dice.Below(items.size())); };
    const Json item = dice.Pick(items);
    switch (dice.Below(4)) {
        case 0: items.erase(anywhere()); break;
        case 1: items.insert(anywhere(), item); break;
        // From index 1, [1, 2, 3, 4] becomes [1, 4, 3, 2].
        case 2: std::reverse(anywhere(), items.end()); break;
        default: items.erase(anywhere(), items.end());
    }
}

}  // namespace

JsonMutator::JsonMutator() {
    // These names come without values, so `ValueFor` makes some up until a learned document
    // supplies examples.
    for (const Texts& names : ListedFields()) LearnFamily(names);
}

std::vector<JsonMutator::Place> JsonMutator::PlacesIn(Json& root) {
    std::vector<Place> places{{&root, ""}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A copy, because `push_back` below may move the vector's contents while the parent is
        // still in use. For {"a": [{"b": 1}]} the names are "", "a", "a[]" and "b".
        const Place parent = places[i];
        if (!parent.value->is_structured()) continue;
        for (auto child = parent.value->begin(); child != parent.value->end(); ++child)
            places.push_back({&*child, parent.value->is_object() ? child.key() : parent.name + "[]"});
    }
    return places;
}

void JsonMutator::LearnFamily(const Texts& names) {
    // The first name is the container's: it gets relatives but is not made one. From "a[]", "b"
    // and "c", all three are given b and c. The list must hold at least that first name.
    for (const std::string& name : names) relatives_[name].insert(names.begin() + 1, names.end());
}

void JsonMutator::Learn(std::string_view document) {
    Json root = ParseLeniently(document);
    if (root.is_discarded()) return;
    for (const auto& [value, name] : PlacesIn(root)) {
        examples_[name].push_back(*value);
        if (!value->is_object()) continue;
        Texts names{name};
        for (const auto& member : value->items()) names.push_back(member.key());
        LearnFamily(names);
    }
}

Texts JsonMutator::Words() const {
    Texts words;
    // Names known only from the sources are left out, as they have no entry here, and so are list
    // items, whose names no document contains.
    for (const auto& entry : examples_)
        if (!entry.first.ends_with("[]")) words.push_back('"' + entry.first + "\":");
    return words;
}

std::optional<std::string> JsonMutator::Mutate(std::string_view document, Dice& dice) const {
    if (!IsShallow(document)) return std::nullopt;
    Json root = ParseLeniently(document);
    if (root.is_discarded()) return std::nullopt;
    const std::vector<Place> places = PlacesIn(root);
    Change(dice.Pick(places), places, dice);
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonMutator::Change(const Place& place, const std::vector<Place>& places, Dice& dice) const {
    Json& value = *place.value;
    if (dice.OneIn(8)) {
        // Such as one corner in the place of another.
        std::vector<const Json*> namesakes;
        for (const Place& other : places)
            if (other.name == place.name) namesakes.push_back(other.value);
        // The place is its own namesake, so there is always one to pick. The value may lie inside
        // the one that it replaces, so it has to be copied first.
        value = Json(*dice.Pick(namesakes));
    } else if (dice.OneIn(8)) {
        value = ValueFor(place.name, dice);
    } else if (value.is_object()) {
        ChangeMembers(place, dice);
    } else if (value.is_array() && !value.empty()) {
        ChangeItems(value, dice);
    } else if (value.is_number()) {
        value = ChangedNumber(value.get<double>(), dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        // A style or a mesh that stands in the place of its path can be changed in turn.
        const std::optional<Json> resource = value.is_string() ? ContentJson(value.get<std::string>()) : std::nullopt;
        // Nulls and empty lists end up here too, and take a value that suits their name.
        value = resource && dice.OneIn(2) ? *resource : ValueFor(place.name, dice);
    }
}

void JsonMutator::ChangeMembers(const Place& place, Dice& dice) const {
    Json& object = *place.value;
    // An empty object has no member to pick, so its own name stands in; erasing that below does
    // nothing.
    const std::string member = object.empty() ? place.name : dice.Pick(object.get_ref<Json::object_t&>()).first;
    const auto family = relatives_.find(dice.OneIn(2) ? member : place.name);
    if (family == relatives_.end() || family->second.empty() || dice.OneIn(4)) {
        object.erase(member);
    } else {
        const std::string& name = dice.Pick(family->second);
        object[name] = ValueFor(name, dice);
    }
}

Json JsonMutator::ValueFor(const std::string& name, Dice& dice) const {
    const auto known = examples_.find(name);
    return known == examples_.end() || dice.OneIn(5) ? AnyValue(dice) : dice.Pick(known->second);
}

}  // namespace orvane::fuzz
