#include <cstdio>

#include "engine/Clock.h"

int main(int argc, char** argv) {
    engine::Clock::main().useRealTime();
    std::puts("tankclient: starting");
    return 0;
}
