#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreator.h"
#include "support/ScriptedOutcomes.h"

#include <QStringList>

#include <vector>

namespace LumoraTest {

// Creates synchronisations without an engine: records each candidate and answers with the next
// database id, the candidate's folder (else the preferred path) and its remote folder. Each
// creation takes the next scripted outcome, so a test can hold one back or fail it; each question
// for the preferred path takes the next of pathOutcomes.
class FakeSyncCreator final : public Lumora::SyncCreator {
public:
    QCoro::Task<Lumora::SyncInfo> create(Lumora::NewSyncCandidate candidate) const override;
    QCoro::Task<QUrl> preferredLocalPath(QString driveName) const override;

    mutable ScriptedOutcomes outcomes;
    mutable ScriptedOutcomes pathOutcomes;
    mutable std::vector<Lumora::NewSyncCandidate> candidates;
    mutable QStringList askedDriveNames;
    mutable qint32 nextDbId = 1001;
    QUrl preferredPath = QUrl::fromLocalFile(QStringLiteral("/home/ada/Lumora Drive"));
};

} // namespace LumoraTest
