#pragma once

#include <string>
#include <vector>

#include "platform/world/component.h"

namespace orvane {
class UiText;
}

namespace orvane::game {

/// Deciphers the privacy text onto its labels. Without a text that can be read, they stay as they are.
class Privacy_PolicyUIText : public Component {
public:
    void loadtext_to_ui() const;
    void PrivacyEnd() const;

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Start() override;
    void Update() override;

    std::vector<Ref<UiText>> privacyUI;
    /// One shows while the stored consent is given, and the other while it is not. They may be unset.
    Ref<SceneObject> withConsent;
    Ref<SceneObject> withoutConsent;
    std::string result;
};

/// The same, over the splash picture.
class PrivacyTextGetter final : public Privacy_PolicyUIText {
public:
    void ListFields(Fields& fields) override;
    void Start() override;

    Ref<SceneObject> G_loadingsplash;
};

}  // namespace orvane::game
