#include "app/program.h"
#include "platform/world/heap.h"

int main(int argc, char** argv) {
    orvane::PreferHugePagesForHeap();
    return static_cast<int>(orvane::app::RunProgram(argc, argv));
}
