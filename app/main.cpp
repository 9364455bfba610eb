#include "app/program.h"

int main(int argc, char** argv) {
    return static_cast<int>(orvane::app::RunProgram(argc, argv));
}
