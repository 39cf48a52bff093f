#pragma once

#include <QByteArray>

#include <memory>
#include <stdexcept>

namespace Quorvantix {

// Why no random bytes could be had; a sign-in cannot start without them.
class RandomSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cryptographically secure random bytes for verifiers and states. Tests inject fixed bytes.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Exactly count bytes, or throws RandomSourceError.
    virtual QByteArray bytes(qsizetype count) = 0;
};

// The kernel's generator (getrandom).
std::shared_ptr<RandomSource> systemRandomSource();

} // namespace Quorvantix
