/*
 * Turns queued input events into a state that holds still for a whole frame. Post only appends to
 * the queue; BeginFrame, run in the application's input phase, first clears what belonged to the
 * last frame and then applies the queue in order. The Apply overloads find or create the key or
 * pointer concerned and leave the press and release edges to ButtonState::Set.
 */
#include "platform/input/input.h"

#include <algorithm>

#include <SDL_keyboard.h>
#include <fmt/core.h>

#include "platform/data/data_node.h"
#include "platform/world/application.h"

namespace orvane {
namespace {

using KeyEntry = std::pair<std::string, ButtonState>;

}  // namespace

std::optional<Key> Key::Named(std::string_view name) {
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    // Going through the key code and back gives one spelling: "w" becomes "W", which is what
    // GetKey's exact comparison needs.
    return Key{SDL_GetKeyName(code)};
}

void Key::Read(const DataNode& node) {
    const std::optional<Key> key = Named(node.AsText());
    if (!key) node.Fail(fmt::format("there is no key '{}'", node.AsText()));
    *this = *key;
}

InputState::InputState() {
    App().On(Phase::Input).Subscribe(*this, [this] { BeginFrame(); });
}

void InputState::Post(InputEvent event) {
    posted_.push_back(std::move(event));
}

ButtonState InputState::GetKey(std::string_view name) const {
    const auto key = std::ranges::find(keys_, name, &KeyEntry::first);
    return key == keys_.end() ? ButtonState() : key->second;
}

bool InputState::AnyKeyPressed() const {
    return std::ranges::any_of(keys_, [](const KeyEntry& key) { return key.second.pressed; });
}

void InputState::BeginFrame() {
    // Keys are dropped before the new events are applied, so one that goes down and up within a
    // single batch stays listed for that frame, pressed and released but not held, and goes at the
    // start of the next.
    std::erase_if(keys_, [](const KeyEntry& key) { return !key.second.held; });
    for (KeyEntry& key : keys_) key.second.BeginFrame();

    // The mouse entry stays even when its button is up, because Mouse() and Primary() count on it
    // being first.
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.id != Pointer::kMouse && !pointer.held; });
    for (Pointer& pointer : pointers_) {
        pointer.BeginFrame();
        pointer.delta = Vec2(0);
        // The flag outlives the frame in which the pointer lifts, so that the release still counts
        // as the widget's, and clears one frame later.
        pointer.onWidget &= pointer.held;
    }
    rightButton_.BeginFrame();
    wheel_ = 0;

    for (const InputEvent& posted : std::exchange(posted_, {}))
        std::visit([this](const auto& event) { Apply(event); }, posted);
}

void InputState::Apply(const KeyEvent& event) {
    const auto key = std::ranges::find(keys_, event.name, &KeyEntry::first);
    (key != keys_.end() ? *key : keys_.emplace_back(event.name, ButtonState())).second.Set(event.down);
}

void InputState::Apply(const PointerEvent& event) {
    const auto known = std::ranges::find(pointers_, event.id, &Pointer::id);
    Pointer& pointer = known != pointers_.end() ? *known : pointers_.emplace_back();
    pointer.id = event.id;
    // Coming down somewhere is not a movement to there.
    if (!event.down.value_or(false)) pointer.delta += event.position - pointer.position;
    pointer.position = event.position;
    if (event.down) pointer.Set(*event.down);
}

InputState& Input() {
    return Service<InputState>();
}

}  // namespace orvane
