#pragma once

namespace Lumora {

// The program's entry: one front end per user, then the delegate's start-up on the loop's first
// turn, then the loop until the one quit path ends it.
struct LumoraApp {
    static int main(int argc, char *argv[]);
};

} // namespace Lumora
