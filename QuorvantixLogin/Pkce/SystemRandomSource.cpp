#include "QuorvantixLogin/Pkce/RandomSource.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace Quorvantix {

namespace {

class SystemRandomSource final : public RandomSource {
public:
    QByteArray bytes(qsizetype count) override
    {
        QByteArray buffer(count, Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < count) {
            // Blocks only until the pool is first seeded; never falls back to a weaker source.
            const ssize_t got = ::getrandom(buffer.data() + filled, std::size_t(count - filled), 0);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw RandomSourceError(std::string("getrandom failed: ") + std::strerror(errno));
            }
            filled += got;
        }
        return buffer;
    }
};

} // namespace

std::shared_ptr<RandomSource> systemRandomSource()
{
    return std::make_shared<SystemRandomSource>();
}

} // namespace Quorvantix
