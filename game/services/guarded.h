#pragma once

#include <exception>

#include "platform/world/log.h"

namespace orvane::game {

/// Runs a call to an outside client. Its failure becomes an error line, and the game goes on.
template <class Function>
void Guarded(const Function& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
    }
}

}  // namespace orvane::game
