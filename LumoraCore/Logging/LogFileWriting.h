#pragma once

#include <QString>

namespace Lumora {

// Where the log service's lines go. Called only from the log service's writer thread.
class LogFileWriting {
public:
    virtual ~LogFileWriting() = default;
    // Writes one line followed by a line feed; throws LogFileError when it cannot.
    virtual void append(const QString &line) = 0;
    // Lines may be held back to be written together; this writes them out. Throws like append.
    virtual void flush() {}
};

} // namespace Lumora
