#include "app/program.h"
#include "platform/world/heap.h"

int main(int argc, char** argv) {
    using orvane::app::Teardown;
    // Only a full teardown can show a leak.
    constexpr Teardown kTeardown = ORVANE_CHECKS_LEAKS ? Teardown::Full : Teardown::LeftToSystem;

    orvane::PreferHugePagesForHeap();
    return static_cast<int>(orvane::app::RunProgram(argc, argv, kTeardown));
}
