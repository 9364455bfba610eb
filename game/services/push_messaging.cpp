/*
 * Keeps one push listener alive across scenes, logs what arrives and reports it to analytics.
 * Start claims the shared slot, checks analytics and then wires the push client inside Guarded, so
 * an exception there leaves the game running. Messages go to OnMessageReceived, which treats
 * opened ones differently.
 */
#include "game/services/push_messaging.h"

#include "game/level/scene_instance.h"
#include "game/services/custom_analytics.h"
#include "game/services/game_utils.h"
#include "game/services/guarded.h"
#include "platform/services/clients.h"
#include "platform/services/links.h"
#include "platform/world/scene_object.h"

namespace orvane::game {
namespace {

void OnMessageReceived(const PushMessage& message) {
    LogInfo("Received a new message from: {}", message.from);
    for (const std::string& value : message.values) LogInfo("Received a new message Data Value: {}", value);
    // A message that was not opened ends here, with one event and no link followed.
    if (!message.opened) return CustomAnalytics::logNotificationOpened("Notification_Received");

    CustomAnalytics::logNotificationOpened("Notification_Opened");
    for (const std::string& value : message.values) {
        // An opened message with two values sends "Open_Notification_Opened" once and "Open_Click"
        // twice.
        CustomAnalytics::logNotificationOpened("Click");
        OpenLink(value);
    }
}

}  // namespace

void PushMessagingInitial::Start() {
    Ref<PushMessagingInitial>& listener = SceneInstance<PushMessagingInitial>();
    // A later copy destroys its own object before it subscribes, so messages are not handled
    // twice.
    if (listener) return Destroy(Object());
    listener = this;
    KeepAcrossScenes(Object());

    AGameUtils::initAnalytics();
    Guarded([this] {
        PushClient& client = *Clients().push;
        const bool ready = client.IsAvailable();
        LogInfo("Push messaging is {}", ready ? "ready" : "not ready");
        // The token names this device, so it is neither stored nor logged.
        client.TokenReceived.Subscribe(*this, [](std::string_view /*token*/) {});
        client.MessageReceived.Subscribe(*this, OnMessageReceived);
        client.MessageFailed.Subscribe(*this,
                                       [](std::string_view why) { LogError("OnMessageReceived Failed: {}", why); });
        // Comes last, so that the handlers are in place before listening begins.
        if (ready) client.Listen();
    });
}

}  // namespace orvane::game
