/*
 * Builds an animator controller from a data node. Parameters are read before layers, because
 * conditions and blends are stored as indexes into the parameter list. Each layer gets a new
 * `LayerReader`, which enters the names of all its states before it fills any of them, so a
 * transition may lead to a state further down. The layers share the controller's list of joints,
 * which grows as clips bring in new ones, while each motion keeps indexes into it. Bad input ends
 * in `Fail` on the node at fault, and the lines after such a call count on it not returning.
 */
#include <algorithm>
#include <charconv>

#include "platform/animation/controller.h"
#include "platform/data/fields.h"

namespace orvane {
namespace {

using Condition = AnimatorCondition;

/// The items of a list that may be left out.
std::vector<DataNode> OptionalItems(const DataNode& node, std::string_view key) {
    const std::optional<DataNode> list = node.Find(key);
    return list ? list->Items() : std::vector<DataNode>();
}

AnimatorParameter ReadParameter(std::string_view name, const DataNode& node) {
    // A switch is kept as a number too: true becomes 1 and false 0.
    if (!node.IsText()) return {std::string(name), node.IsBool() ? float(node.AsBool()) : ReadAs<float>(node)};
    if (node.AsText() != "trigger") node.Fail("expected a number, true, false or \"trigger\"");
    return {.name = std::string(name), .isTrigger = true};
}

/// Reads one layer into a controller whose parameters are known.
class LayerReader {
public:
    explicit LayerReader(AnimatorController& controller) : controller_(controller) {}

    // Works once for each reader, since the finished layer is moved out at the end.
    AnimatorLayer Read(const DataNode& node) {
        Fields().Read(node, {"states", "any"});
        const auto states = node["states"].Members();
        if (states.empty()) node["states"].Fail("a layer needs a state");
        // All names go in first. `ReadTransition` finds states by name and stores their position,
        // and `ReadState` holds a reference into this list, so it must not grow once reading
        // starts. With the states Idle and Run, a transition in Idle can already find Run at 1.
        for (const auto& [name, state] : states) layer_.states.push_back({std::string(name)});
        for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i].second, layer_.states[i]);
        for (const DataNode& item : OptionalItems(node, "any")) layer_.fromAnyState.push_back(ReadTransition(item));
        // A member is not moved by a plain return, so without the explicit move the whole layer
        // would be copied.
        return std::move(layer_);
    }

private:
    void ReadState(const DataNode& node, AnimatorState& state) {
        Fields().Read(node, {"clip", "speed", "blend", "motions", "events", "transitions"});
        // A state with a single clip may name it directly; `ReadMotion` then takes the clip and
        // speed from the state's own node. Such a motion comes before those listed under
        // "motions".
        if (node.Find("clip")) state.motions.push_back(ReadMotion(node));
        for (const DataNode& item : OptionalItems(node, "motions")) {
            Fields().Read(item, {"clip", "speed", "at"});
            state.motions.push_back(ReadMotion(item));
        }
        for (const DataNode& item : OptionalItems(node, "blend"))
            state.blendParameters.push_back(Parameter(item.AsText(), item));
        // A motion's place among the blend parameters is a `Vec2`, which has room for two values.
        if (state.blendParameters.size() > 2) node["blend"].Fail("at most two parameters can blend");

        for (const DataNode& item : OptionalItems(node, "events")) state.events.push_back(ReadEvent(item));
        for (const DataNode& item : OptionalItems(node, "transitions"))
            state.transitions.push_back(ReadTransition(item));
    }

    // Besides reading the motion, this adds the clip's joints to the controller, which is why it
    // is not const.
    AnimatorMotion ReadMotion(const DataNode& node) {
        AnimatorMotion motion;
        ReadValue(node["clip"], motion.clip);
        if (!motion.clip) node["clip"].Fail("a clip is needed");
        if (const auto speed = node.Find("speed")) ReadValue(*speed, motion.speed);
        // A negative speed passes; only 0 is refused.
        if (motion.speed == 0) node["speed"].Fail("must not be 0");
        // A lone number is the place along the first parameter, so 2 is read as (2, 0).
        if (const auto at = node.Find("at")) motion.at = at->IsList() ? ReadAs<Vec2>(*at) : Vec2(ReadAs<float>(*at), 0);

        std::vector<std::string>& joints = controller_.joints;
        for (const Track& track : motion.clip->tracks) {
            // `motion.joints` runs parallel to the clip's tracks. A joint not yet listed gives the
            // index one past the end, which becomes right when the next line appends it: with two
            // joints known, a new one gets index 2 and is stored there. Indexes given out earlier
            // stay valid because the list only grows here.
            motion.joints.push_back(std::find(joints.begin(), joints.end(), track.joint) - joints.begin());
            if (motion.joints.back() == joints.size()) joints.push_back(track.joint);
        }
        return motion;
    }

    AnimatorEvent ReadEvent(const DataNode& node) const {
        AnimatorEvent event{.time = ReadAs<float>(node["at"]), .operation = node["call"].AsText()};
        Fields fields;
        fields("argument", event.argument);
        fields.Read(node, {"at", "call", "when"});
        for (const DataNode& item : OptionalItems(node, "when")) event.conditions.push_back(ReadCondition(item));
        return event;
    }

    AnimatorTransition ReadTransition(const DataNode& node) const {
        AnimatorTransition transition;
        Fields fields;
        fields("after", transition.after);
        fields("fade", transition.fadeSeconds);
        fields.Read(node, {"to", "when"});

        // The lookup covers this layer only, and `Read` has already entered all its names.
        const AnimatorState* to = layer_.Find(node["to"].AsText());
        if (!to) node["to"].Fail("this layer has no such state");
        // A position outlasts the move of the layer out of this reader and any copy of it, which a
        // pointer would not.
        transition.to = to - layer_.states.data();
        for (const DataNode& item : OptionalItems(node, "when")) transition.conditions.push_back(ReadCondition(item));
        return transition;
    }

    /// "Name", "!Name", or "Name < 2" with one of = < >.
    Condition ReadCondition(const DataNode& node) const {
        const std::string_view text = node.AsText();
        // The negated form is an equality test whose value stays at the default of `Condition`.
        if (text.starts_with('!')) return {Parameter(text.substr(1), node), Condition::Test::Equal};
        const std::size_t sign = text.find_first_of("=<>");
        if (sign == std::string_view::npos) return {Parameter(text, node)};

        Condition condition{.test = Condition::Test::Equal};
        if (text[sign] == '<') condition.test = Condition::Test::Less;
        if (text[sign] == '>') condition.test = Condition::Test::Greater;
        const char* end = text.data() + text.size();
        // "Speed > 0.5" has its sign at 6, spaces at 5 and 7, and its number from 8 on. The two
        // range checks come first so that neither neighbour is read outside the text, and they
        // also demand at least one character after the second space.
        const bool spaced = sign > 0 && sign + 2 < text.size() && text[sign - 1] == ' ' && text[sign + 1] == ' ';
        // The number has to reach the very end of the text. "2x" stops at the x and a missing
        // number stops at once, so both are refused.
        if (!spaced || std::from_chars(&text[sign + 2], end, condition.value).ptr != end)
            node.Fail("expected a comparison such as \"Speed > 0.5\"");
        // Leaves out the space before the sign: with the sign at 6, the first five characters are
        // the name.
        condition.parameter = Parameter(text.substr(0, sign - 1), node);
        return condition;
    }

    // Turns a name into its index. `asker` is the node that used the name, so the error points
    // there and not at the parameter list.
    std::size_t Parameter(std::string_view name, const DataNode& asker) const {
        const std::optional<std::size_t> index = controller_.FindParameter(name);
        if (!index) asker.Fail("there is no parameter \"" + std::string(name) + "\"");
        return *index;
    }

    AnimatorController& controller_;
    AnimatorLayer layer_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::ReadAsset(const DataNode& node) {
    Fields().Read(node, {"parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    if (const auto parameters = node.Find("parameters"))
        for (const auto& [name, value] : parameters->Members())
            controller->parameters.push_back(ReadParameter(name, value));
    // `LayerReader` looks names up in the controller, so this loop has to follow the one over the
    // parameters.
    for (const DataNode& layer : node["layers"].Items())
        controller->layers.push_back(LayerReader(*controller).Read(layer));
    if (controller->layers.empty()) node["layers"].Fail("a controller needs a layer");
    return controller;
}

}  // namespace orvane
