/*
 * Ends the process without running destructors, after announcing the end, saving the settings and
 * flushing the C streams.
 */
#include "platform/world/exit.h"

#include <cstdio>
#include <cstdlib>

#include "platform/storage/settings_store.h"
#include "platform/world/service.h"
#include "platform/world/world.h"

namespace orvane {

void ExitProcess(int status) {
    // Comes before the save, so that settings changed in this hook are kept.
    Service<World>().Broadcast(&Component::OnApplicationQuit);
    if (auto* settings = FindService<SettingsStore>()) settings->Save();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace orvane
