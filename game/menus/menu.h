#pragma once

#include <memory>

#include "platform/world/component.h"

namespace orvane {
struct AudioClip;
}

namespace orvane::game {

/// What the menus share.
class Menu : public Component {
public:
    void ListFields(Fields& fields) override;

    std::shared_ptr<AudioClip> buttonSound;

protected:
    /// On the object's own audio source.
    void Click() const;
    /// Clicks, and loads the scene so many build positions on.
    void ClickThrough(int positions) const;
};

}  // namespace orvane::game
