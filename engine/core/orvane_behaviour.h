#pragma once

#include "platform/world/component.h"

namespace orvane::engine {

class Orvane;

/// A component that the engine calls at the start of every run, while its object is active.
class OrvaneBehaviour : public Component {
public:
    virtual void Init(Orvane& orvaneParent) { orvaneParent_ = &orvaneParent; }

    /// Null until `Init`.
    Orvane* OrvaneParent() const { return orvaneParent_; }

private:
    Orvane* orvaneParent_ = nullptr;
};

}  // namespace orvane::engine
