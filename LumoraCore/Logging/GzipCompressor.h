#pragma once

#include <QString>

namespace Lumora {

// Compresses one file into a gzip file, streaming in 1 MiB chunks so memory stays bounded.
class GzipCompressor {
public:
    GzipCompressor() = delete;

    // True when every byte was written and the gzip file closed cleanly. The destination is
    // created 0600 (it holds the log's paths and addresses); after a failure it is left on disk.
    static bool compress(const QString &source, const QString &destination);
};

} // namespace Lumora
