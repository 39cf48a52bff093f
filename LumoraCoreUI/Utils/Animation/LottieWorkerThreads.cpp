#include <thread>

// The animation player draws the shapes of every frame, renderSync() included, on a pool of
// worker threads that it sizes from std::thread::hardware_concurrency() when it draws its first
// frame and keeps for the life of the process: one idle thread per core. Its interface has no
// setting for that pool, so this library, which links the player, answers the player's question
// for the process: one worker. It draws our small animations well within a frame, into the same
// pixels. Nothing else the program loads asks this (Qt sizes its pools from the CPU affinity), and
// the definition here takes the place of the standard library's because this library is loaded
// before it.
unsigned int std::thread::hardware_concurrency() noexcept
{
    return 1;
}
