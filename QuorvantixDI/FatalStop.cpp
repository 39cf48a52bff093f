/*
 * Prints a last message to stderr and aborts the process.
 */
#include "QuorvantixDI/FatalStop.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace QuorvantixDI {

void fatalStop(const std::string &message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void fatalStopForCurrentException()
{
    try {
        // Rethrows the exception being handled to learn its type; outside a catch handler this
        // would call std::terminate.
        throw;
    } catch (const std::exception &error) {
        fatalStop(std::string(kDIFatalErrorPrefix) + error.what());
    } catch (...) {
        fatalStop(std::string(kDIFatalErrorPrefix) + "unknown error");
    }
}

} // namespace QuorvantixDI
