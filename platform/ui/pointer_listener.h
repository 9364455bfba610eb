#pragma once

#include "platform/input/input.h"

namespace orvane {

/// For components of a widget. A pointer that comes down on a graphic goes to the nearest object, from the graphic's
/// upward, that has an enabled listener, and stays with it until it lifts.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Every frame while the pointer is held, the first included.
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    /// `inside` when the pointer is still on the widget.
    virtual void OnPointerUp(const Pointer& /*pointer*/, bool /*inside*/) {}

protected:
    ~PointerListener() = default;
};

}  // namespace orvane
