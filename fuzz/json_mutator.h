#pragma once

#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "fuzz/dice.h"
#include "fuzz/target.h"

namespace orvane::fuzz {

/// Changes one value of a JSON document at a time, so that it stays JSON and mostly keeps to names that mean something.
class JsonMutator {
public:
    using Json = nlohmann::ordered_json;

    /// It starts out knowing the names that the sources list as fields.
    JsonMutator();

    /// Takes note of which members go together, and of the values that they have.
    void Learn(std::string_view document);
    /// Every member name that it has seen.
    Texts Words() const;

    /// Nothing when the text is not JSON.
    std::optional<std::string> Mutate(std::string_view document, Dice& dice) const;

private:
    /// A value, and the name of the member that it is or is in.
    struct Place {
        Json* value;
        std::string name;
    };

    static std::vector<Place> PlacesIn(Json& root);
    void LearnFamily(const Texts& names);

    void Change(const Place& place, const std::vector<Place>& places, Dice& dice) const;
    void ChangeMembers(const Place& place, Dice& dice) const;
    Json ValueFor(const std::string& name, Dice& dice) const;

    /// For each name, those that were seen beside it or within it.
    std::map<std::string, std::set<std::string>> relatives_;
    std::map<std::string, std::vector<Json>> examples_;
};

}  // namespace orvane::fuzz
