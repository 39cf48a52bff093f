/*
 * Writes the failure line and flushes it before aborting, because abort need not flush open
 * streams.
 */
#include "LumoraResources/Assets/AssetFailure.h"

#include <cstdio>
#include <cstdlib>

namespace Lumora {

void stopForMissingAsset(const char *message, const QString &name)
{
    const QByteArray text = QString::fromLatin1(message).arg(name).toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace Lumora
