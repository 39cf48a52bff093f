/*
 * Streams a file through zlib using plain descriptors, and folds failures to open, read, write or
 * close into one false.
 */
#include "LumoraCore/Logging/GzipCompressor.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

namespace Lumora {

namespace {
// Also bounds each read, so narrowing count to unsigned for gzwrite() loses nothing.
constexpr size_t kChunkSize = 1'048'576;
}

bool GzipCompressor::compress(const QString &source, const QString &destination)
{
    const int input = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return false;
    // gzopen would create the file with the umask's mode; open it 0600 ourselves and hand it over.
    const int output =
        ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    gzFile gzip = output >= 0 ? gzdopen(output, "wb") : nullptr;
    if (!gzip) {
        // The descriptor is still ours when gzdopen() fails; once it succeeds, gzclose() closes
        // it.
        if (output >= 0)
            ::close(output);
        ::close(input);
        return false;
    }

    bool failed = false;
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        const ssize_t count = ::read(input, chunk.data(), chunk.size());
        if (count < 0) {
            // A signal interrupted the read before any data came, so it is tried again.
            if (errno == EINTR)
                continue;
            failed = true;
            break;
        }
        if (count == 0)
            break;
        const int written = gzwrite(gzip, chunk.data(), unsigned(count));
        // gzwrite() returns 0 on error, and count is above 0 here, so 0 cannot mean an empty
        // chunk.
        if (written <= 0 || written != count) {
            failed = true;
            break;
        }
    }
    // Closing writes out what zlib still holds and the gzip trailer, so a full disk may show only
    // here. It also runs after a failure, to release the descriptor.
    const bool closed = gzclose(gzip) == Z_OK;
    ::close(input);
    return !failed && closed;
}

} // namespace Lumora
