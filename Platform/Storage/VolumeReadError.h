#pragma once

#include <QString>

#include <stdexcept>

namespace Platform {

// The system could not read a volume's figures.
class VolumeReadError : public std::runtime_error {
public:
    explicit VolumeReadError(const QString &rootPath)
        : std::runtime_error("cannot read the volume at " + rootPath.toStdString())
    {
    }
};

} // namespace Platform
