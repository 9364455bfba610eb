#pragma once

#include "platform/world/component.h"

namespace orvane::game {

/// Leads from the splash to the main menu, and on a first start asks for consent to ads on the way.
/// Without a splash it only serves buttons that give and withdraw the consent.
class AdsConsentFirstController final : public Component {
public:
    void UserSplashScreen() const;
    void Consent1Load() const;
    void Consent2Load() const;

    void On_tickbutton() const;
    void On_Untickbutton() const;
    void On_consentokbutton() const;
    /// Goes on to the main menu without consent.
    void On_decline() const;
    void On_consentokMainbutton() const;
    void On_withdraw() const;

    static Routine WaitForMainMenu();

    void ListFields(Fields& fields) override;
    void ListOperations(Operations& operations) override;
    void Start() override;

    /// Each has a descendant "Picture" for its streaming picture.
    Ref<SceneObject> UserSplash;
    Ref<SceneObject> consentad_untickpanel;
    Ref<SceneObject> consenttad_tickpanel;

private:
    void MoveOn() const;
};

}  // namespace orvane::game
