/*
 * Gives menus a click sound and a way to step through scenes by build position; without an audio
 * source the click is silent.
 */
#include "game/menus/menu.h"

#include "platform/audio/audio.h"
#include "platform/data/fields.h"
#include "platform/world/scenes.h"

namespace orvane::game {

void Menu::ListFields(Fields& fields) {
    fields("buttonSound", buttonSound);
}

void Menu::Click() const {
    if (auto* source = Object().GetComponent<AudioSource>()) source->PlayOneShot(buttonSound);
}

void Menu::ClickThrough(int positions) const {
    Click();
    LoadScene(ActiveScenePosition() + positions);
}

}  // namespace orvane::game
