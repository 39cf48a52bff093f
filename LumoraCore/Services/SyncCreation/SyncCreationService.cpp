/*
 * Carries the user's choice through to a synchronisation in the engine. The public methods hand
 * copies of the environment to static coroutines, which use nothing of the service object; only
 * the container behind the plain pointer has to stay alive until they finish. The order of the
 * stages matters: the mode check and the metadata need the settled local folder, and that folder
 * exists on disk before the engine is asked to add the synchronisation. The bookmark comes last
 * because it uses the path the engine returns.
 */
#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Jobs/JobLogLine.h"
#include "LumoraCore/ServerBridge/Jobs/JobLogMessages.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/Services/SyncCreation/LocalFolderName.h"
#include "LumoraCore/Utils/FinderSidebarFavorites.h"
#include "Platform/Paths/FileUrl.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace Lumora {

using namespace SyncCreationLog;

namespace {

// Must stay lower case, because it is compared with a lower-cased drive name.
constexpr char16_t kProductWord[] = u"lumora";
constexpr char16_t kFolderPrefix[] = u"Lumora";
// The engine's on-demand mode.
constexpr int kNimbraMode = 2;

bool isBlank(QChar character)
{
    // The category takes in the no-break space and other Unicode spaces; a tab is a control
    // character and needs its own test.
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

// Trims spaces and tabs only, not line breaks.
QString trimmedOfBlanks(const QString &text)
{
    // For text made up of blanks alone, begin reaches end, the second loop does not run and the
    // result is empty.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

Logger generalLogger(QuorvantixDI::SimpleResolvable &container)
{
    return Logger(Logger::generalCategory(), container);
}

// Awaits one stage; its failure is logged with the stage's name and rethrown unchanged.
template <class T>
QCoro::Task<T> atStage(Logger logger, qint32 driveId, const char *stage, QCoro::Task<T> step)
{
    // The step was started by the caller, but a QCoro task keeps its exception until awaited, so a
    // failure before its first suspension is also caught and logged here.
    try {
        co_return co_await std::move(step);
    } catch (...) {
        logger.warning(JobLogLine(kFailed).with(kDriveId, driveId).with(kStage, stage));
        throw;
    }
}

SyncCreationService::Environment completed(SyncCreationService::Environment environment)
{
    // Filled in once at construction, so the coroutines can use both paths without checking for
    // empty ones.
    if (environment.homeDirectory.isEmpty())
        environment.homeDirectory = QDir::homePath();
    if (environment.bookmarksFile.isEmpty())
        environment.bookmarksFile = FinderSidebarFavorites::bookmarksFilePath();
    return environment;
}

} // namespace

SyncCreationService::SyncCreationService(Environment environment) : m_environment(completed(std::move(environment)))
{
}

QCoro::Task<SyncInfo> SyncCreationService::create(NewSyncCandidate candidate) const
{
    return createSync(m_environment, std::move(candidate));
}

QCoro::Task<QUrl> SyncCreationService::preferredLocalPath(QString driveName) const
{
    return preferredLocalPathOf(m_environment, std::move(driveName));
}

QCoro::Task<bool> SyncCreationService::canUseNimbra(QUrl localFolder) const
{
    return canUseNimbraAt(m_environment, std::move(localFolder));
}

QCoro::Task<SyncInfo> SyncCreationService::createSync(Environment environment, NewSyncCandidate candidate)
{
    // The container is dereferenced here, so an environment with a null container cannot be used
    // to create a synchronisation.
    const Logger logger = generalLogger(*environment.container);
    const qint32 driveId = candidate.origin.drive().driveId();
    logger.info(JobLogLine(kStarted).with(kDriveId, driveId).with(kRequestedNimbra, candidate.useNimbra));

    const QUrl localFolder =
        co_await atStage(logger, driveId, kResolveLocalFolder, getLocalFolderURL(environment, candidate));
    // Asked on every creation, also when on-demand files were not asked for.
    const bool volumeTakesNimbra =
        co_await atStage(logger, driveId, kCheckVolumeCapabilities, canUseNimbraAt(environment, localFolder));
    // On-demand files need both the request and the volume's support. A request on a volume
    // without support does not fail: the creation goes on with useNimbra false, and the log gives
    // the reason.
    const bool useNimbra = candidate.useNimbra && volumeTakesNimbra;
    if (candidate.useNimbra && !volumeTakesNimbra)
        logger.info(JobLogLine(kUsingOfflineMode).with(kDriveId, driveId).with(kReason, kVolumeUnsupported));

    NewSyncMetadata metadata = getMetadata(candidate, useNimbra, localFolder);
    try {
        // This step is synchronous and so cannot go through atStage; its failure is logged in the
        // same form by hand.
        createDestinationIfNecessary(localFolder);
    } catch (...) {
        logger.warning(JobLogLine(kFailed).with(kDriveId, driveId).with(kStage, kCreateDestination));
        throw;
    }
    const SyncInfo added = co_await atStage(
        logger, driveId, kAddSync,
        SyncJobs(environment.container).addSync(parentIdentifier(candidate.origin), std::move(metadata)));
    logger.info(
        JobLogLine(kAccepted).with(kDriveId, driveId).with(JobLog::kSyncDbId, added.dbId).with(kNimbra, useNimbra));

    // The engine's folder, which may differ from the one asked for. Never fails the creation.
    if (!FinderSidebarFavorites::add(QUrl::fromLocalFile(added.localPath), environment.bookmarksFile))
        logger.warning(QString::fromUtf8(kFavoriteNotAdded));
    co_return added;
}

QCoro::Task<QUrl> SyncCreationService::getLocalFolderURL(Environment environment, NewSyncCandidate candidate)
{
    // A chosen folder is used as it stands; the engine is asked for a free path only when there is
    // none.
    if (candidate.localFolder)
        co_return *candidate.localFolder;
    co_return co_await preferredLocalPathOf(environment, candidate.origin.drive().name());
}

QCoro::Task<QUrl> SyncCreationService::preferredLocalPathOf(Environment environment, QString driveName)
{
    const QString basePath = computeDefaultFolderPath(environment.homeDirectory, driveName);
    // The engine steps aside from taken names by its own rule; its answer is used as it is.
    const QString goodPath = co_await UtilityJobs(environment.container).getGoodPathForNewSynchro(basePath);
    co_return QUrl::fromLocalFile(goodPath);
}

QCoro::Task<bool> SyncCreationService::canUseNimbraAt(Environment environment, QUrl localFolder)
{
    const LMC::VirtualFileMode mode =
        co_await UtilityJobs(environment.container).getBestVirtualFileSystemMode(Platform::FileUrl::path(localFolder));
    // Any other mode the engine names as best counts as no support.
    co_return static_cast<int>(mode) == kNimbraMode;
}

QString SyncCreationService::computeDefaultFolderPath(const QString &homeDirectory, const QString &driveName)
{
    // A name that starts with the product word loses each occurrence of it, in any case, so the
    // prefix is not doubled: "lumora Photos" becomes "Photos" and then "Lumora Photos". A drive
    // called just "Lumora" leaves an empty name, and trimming "Lumora " gives "Lumora". A name
    // with the word only further in is kept whole.
    QString name = driveName;
    if (name.toLower().startsWith(kProductWord))
        name = trimmedOfBlanks(name.remove(QString::fromUtf16(kProductWord), Qt::CaseInsensitive));
    const QString fallback = QString::fromUtf16(kFolderPrefix);
    // The prefix is added before sanitizing, so a drive called "A/B" gives "Lumora A-B", one
    // folder and not two levels.
    const QString folderName = LocalFolderName::sanitized((fallback + u' ' + name).trimmed(), fallback);
    // If childOf still refuses the name, the plain prefix folder inside home is used.
    return LocalFolderName::childOf(homeDirectory, folderName)
        .value_or(QDir::cleanPath(homeDirectory + u'/' + fallback));
}

NewSyncMetadata SyncCreationService::getMetadata(const NewSyncCandidate &candidate, bool useNimbra,
                                                 const QUrl &localFolderURL)
{
    // The representation gives the same ids for stored and available drives, so the metadata needs
    // no case for each.
    const DriveRepresentation &drive = candidate.origin.drive();
    return NewSyncMetadata{drive.userDbId(),
                           drive.accountId(),
                           drive.driveId(),
                           Platform::FileUrl::path(localFolderURL),
                           candidate.remoteFolder.path,
                           candidate.remoteFolder.nodeId,
                           useNimbra,
                           candidate.blackList};
}

NewSyncParentIdentifier SyncCreationService::parentIdentifier(const SyncOrigin &origin)
{
    // A stored drive is named by its database id alone. An available one has none, so user,
    // account and drive ids together identify it. The dereference below relies on an origin
    // holding one of the two kinds, as SyncOrigin's factories ensure.
    if (const Drive *stored = origin.storedDrive())
        return NewSyncParentIdentifier::driveDbId(stored->driveDbId);
    const AvailableDrive &available = *origin.availableDrive();
    return NewSyncParentIdentifier::transitive(available.userDbId, available.accountId, available.driveId);
}

void SyncCreationService::createDestinationIfNecessary(const QUrl &folder)
{
    // encodeName gives the bytes Qt itself uses for file names, so both libraries mean the same
    // folder when the name is not plain ASCII. Missing parent folders are created too.
    const std::filesystem::path path(QFile::encodeName(Platform::FileUrl::path(folder)).toStdString());
    // Whatever is there already, a file included, is left alone.
    if (!std::filesystem::exists(path))
        std::filesystem::create_directories(path);
}

} // namespace Lumora
