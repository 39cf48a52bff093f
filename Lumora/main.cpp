/*
 * Hands the process arguments to LumoraApp::main() and returns its exit code.
 */
#include "Lumora/LumoraApp.h"

int main(int argc, char *argv[])
{
    return Lumora::LumoraApp::main(argc, argv);
}
