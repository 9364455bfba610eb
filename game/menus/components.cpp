/*
 * Registers the menus' component types through two template calls; a new type must join one of the
 * lists.
 */
#include "game/menus/components.h"

#include "game/menus/main_menu.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/mode_selection.h"

namespace orvane::game {

void RegisterMenuComponents() {
    RegisterComponents<MainMenu_223, modeSelection_223, Locks>();
    RegisterComponents<MoreGames, RateUS, FeedbackMail, MiniGameIndex, spinloader>();
}

}  // namespace orvane::game
