#pragma once

#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/MainContentServices.h"
#include "support/RecordingErrorManager.h"

namespace LumoraTest {

// The cells' services over the main content's fakes, with a manager that records its repairs
// after the usage events recorded so far.
struct ErrorCellWorld {
    ErrorCellWorld()
    {
        manager.eventsSoFar = [t = services.tracker] { return qsizetype(t->tracked.size()); };
        manager.matomo = services.container().resolve<Lumora::MatomoUtils>();
    }

    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.action + u'/' + event.name;
        return names;
    }

    MainContentServices services;
    RecordingErrorManager manager;
    Lumora::ErrorCellFactory factory{Lumora::ErrorCellServices(services.container())};
    std::shared_ptr<const Lumora::LocalizedTextLookup> lookup =
        services.container().resolve<Lumora::LocalizedTextLookup>();
};

// Error 7 of synchronisation 5: a file at Docs/report.txt, moved to Moved/report.txt, known online.
inline Lumora::SynchroError sampleError(Lumora::SynchroErrorKind kind, qint64 dbId = 7)
{
    Lumora::SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    metadata.synchroDbId = 5;
    metadata.date = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    metadata.path = QStringLiteral("Docs/report.txt");
    metadata.destinationPath = QStringLiteral("Moved/report.txt");
    metadata.nodeType = Lumora::NodeType::file;
    metadata.nodeId = Lumora::ErrorNodeID(QStringLiteral("L-7"), QStringLiteral("R-7"));
    return Lumora::SynchroError(kind, metadata);
}

} // namespace LumoraTest
