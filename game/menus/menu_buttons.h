/// Small components that give a button something to do.
#pragma once

#include "platform/world/component.h"

namespace orvane::game {

/// Listens to the `UiButton` of its own object.
class ButtonAction : public Component {
public:
    void Start() final;

private:
    virtual void OnClick() const = 0;
};

/// Opens the publisher's page in the store.
class MoreGames final : public ButtonAction {
    void OnClick() const override;
};

/// Opens the game's page in the store.
class RateUS final : public ButtonAction {
    void OnClick() const override;
};

/// Starts a mail to the makers.
class FeedbackMail final : public ButtonAction {
    void OnClick() const override;
};

class MiniGameIndex final : public Component {
public:
    /// Returns to the first scene.
    static void LoadScene();

    void ListOperations(Operations& operations) override;
};

class spinloader final : public Component {
public:
    static void loadspin();

    void ListOperations(Operations& operations) override;
};

}  // namespace orvane::game
