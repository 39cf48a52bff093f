#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/NewSyncParentIdentifier.h"
#include "LumoraCore/Services/SyncCreation/SyncCreator.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

namespace SyncCreationLog {
inline constexpr char kStarted[] = "[LM] Sync creation started";
inline constexpr char kUsingOfflineMode[] = "[LM] Sync creation using offline mode";
inline constexpr char kAccepted[] = "[LM] Sync creation accepted";
inline constexpr char kFailed[] = "[LM] Sync creation failed";
inline constexpr char kFavoriteNotAdded[] = "Failed to add sync root to Finder Favorites";

inline constexpr char kDriveId[] = "driveId";
inline constexpr char kRequestedNimbra[] = "requestedNimbra";
inline constexpr char kReason[] = "reason";
inline constexpr char kVolumeUnsupported[] = "volumeUnsupported";
inline constexpr char kNimbra[] = "nimbra";
inline constexpr char kStage[] = "stage";

// The stages a creation can fail at.
inline constexpr char kResolveLocalFolder[] = "resolveLocalFolder";
inline constexpr char kCheckVolumeCapabilities[] = "checkVolumeCapabilities";
inline constexpr char kCreateDestination[] = "createDestination";
inline constexpr char kAddSync[] = "addSync";
} // namespace SyncCreationLog

// Creates synchronisations: picks the local folder when none was chosen, asks whether its
// volume takes on-demand files, creates the folder, has the engine add the synchronisation and
// pins the folder among the file manager's favourites. Holds no state: every call builds the
// Jobs values it needs, so a temporary service may be asked and dropped. A failing stage is
// logged and its error rethrown unchanged; nothing done before it is undone.
class SyncCreationService : public SyncCreator {
public:
    // What the service reaches outside itself.
    struct Environment {
        QuorvantixDI::SimpleResolvable *container = nullptr;
        QString homeDirectory; // empty: the current user's home
        QString bookmarksFile; // empty: the desktop's bookmarks file
    };

    explicit SyncCreationService(Environment environment);

    QCoro::Task<SyncInfo> create(NewSyncCandidate candidate) const override;
    QCoro::Task<QUrl> preferredLocalPath(QString driveName) const override;
    // True when the engine's best mode for the folder's volume is the on-demand one.
    QCoro::Task<bool> canUseNimbra(QUrl localFolder) const;

private:
    // The folder a drive of that name gets by default, inside home: "Lumora " and the name,
    // which never leaves home whatever the name holds.
    static QString computeDefaultFolderPath(const QString &homeDirectory, const QString &driveName);

    static QCoro::Task<SyncInfo> createSync(Environment environment, NewSyncCandidate candidate);
    static QCoro::Task<QUrl> preferredLocalPathOf(Environment environment, QString driveName);
    static QCoro::Task<bool> canUseNimbraAt(Environment environment, QUrl localFolder);
    static QCoro::Task<QUrl> getLocalFolderURL(Environment environment, NewSyncCandidate candidate);
    static NewSyncMetadata getMetadata(const NewSyncCandidate &candidate, bool useNimbra, const QUrl &localFolderURL);
    static NewSyncParentIdentifier parentIdentifier(const SyncOrigin &origin);
    // Throws std::filesystem::filesystem_error.
    static void createDestinationIfNecessary(const QUrl &folder);

    Environment m_environment;
};

} // namespace Lumora
