/*
 * Start reads the enciphered text, deciphers it into `result` and copies that to the labels, while
 * Update keeps the two consent objects in step with the stored choice. PrivacyTextGetter adds a
 * splash picture and otherwise relies on its base class.
 */
#include "game/services/privacy_text.h"

#include "game/level/visibility.h"
#include "game/services/drovnik_ads.h"
#include "game/services/game_utils.h"
#include "game/services/streaming_files.h"
#include "game/services/string_cipher.h"
#include "platform/data/fields.h"
#include "platform/ui/graphics.h"
#include "platform/world/log.h"
#include "platform/world/operations.h"

namespace orvane::game {

void Privacy_PolicyUIText::ListFields(Fields& fields) {
    fields("privacyUI", privacyUI);
    fields("withConsent", withConsent);
    fields("withoutConsent", withoutConsent);
}

void Privacy_PolicyUIText::ListOperations(Operations& operations) {
    operations("PrivacyEnd", [this] { PrivacyEnd(); });
    // Listed with an empty body, so invoking it has no effect.
    operations("OnPrivacyClick", [] {});
}

void Privacy_PolicyUIText::Start() {
    const std::optional<std::string> cipherText = ReadStreamingFile("UserContent.txt");
    if (!cipherText) return;
    try {
        // The assignment happens only once Decrypt has returned, so a failure leaves both `result`
        // and the labels unchanged.
        result = StringCipher::Decrypt(*cipherText, AGameUtils::Cipher_Passwords);
        loadtext_to_ui();
    } catch (const std::exception& error) {
        LogError("The privacy text cannot be read: {}", error.what());
    }
}

void Privacy_PolicyUIText::Update() {
    // Read again every frame, so a choice changed elsewhere shows without any notification.
    const bool consent = DrovnikAds::userConsent();
    SetShown(withConsent, consent);
    SetShown(withoutConsent, !consent);
}

void Privacy_PolicyUIText::loadtext_to_ui() const {
    for (const Ref<UiText>& label : privacyUI)
        if (label) label->text = result;
}

void Privacy_PolicyUIText::PrivacyEnd() const {
    LogInfo("PrivacyEnd");
}

void PrivacyTextGetter::ListFields(Fields& fields) {
    // The override hides the base version, so without this call the labels and consent objects
    // would not be listed.
    Privacy_PolicyUIText::ListFields(fields);
    fields("G_loadingsplash", G_loadingsplash);
}

void PrivacyTextGetter::Start() {
    if (G_loadingsplash) ShowStreamingPicture("UserSplash.jpg", *G_loadingsplash);
    Privacy_PolicyUIText::Start();
}

}  // namespace orvane::game
