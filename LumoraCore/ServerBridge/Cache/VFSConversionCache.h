#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <QHash>
#include <QSet>

namespace Lumora {

// Which synchronisations have an on-demand mode change under way. Each change holds a token,
// so overlapping changes keep a synchronisation busy until the last one finishes, and a token
// outlived by a removal or a clear finishes nothing. Lives on the GUI thread.
class VFSConversionCache final : public VFSConversionCaching, public VFSConversionCacheObservable {
public:
    QCoro::Task<QUuid> beginConversion(qint32 synchroDbId) override;
    QCoro::Task<> finishConversion(qint32 synchroDbId, QUuid token) override;
    QCoro::Task<bool> isConverting(qint32 synchroDbId) override;
    QCoro::Task<> removeConversion(qint32 synchroDbId) override;
    QCoro::Task<> clear() override;

    // Replays the current set, then every published set, repeats included.
    Platform::Publisher<QSet<qint32>> convertingSynchroIdsPublisher() const override
    {
        return m_conversionsSubject.publisher();
    }

private:
    void dropConversions(qint32 synchroDbId);
    void publishConversions();

    // Never holds an empty set: an entry goes with its last token.
    QHash<qint32, QSet<QUuid>> m_activeConversions;
    Platform::CurrentValueSubject<QSet<qint32>> m_conversionsSubject{QSet<qint32>()};
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::VFSConversionCache, "VFSConversionCache");
