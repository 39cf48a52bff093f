#pragma once

#include "LumoraCoreUI/DisplayValues/UIDriveRepresentation.h"

#include <QColor>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Lumora {

// Any drive value a configuration can be made for (an available drive in the onboarding, a
// synchronised one in the preferences), kept as what the flow shows of it.
class AnyDriveRepresentation {
public:
    template <UIDriveRepresentation Drive>
    AnyDriveRepresentation(const Drive &drive) : m_id(drive.id()), m_name(drive.name), m_color(drive.color())
    {
    }

    qint64 id() const { return m_id; }
    const QString &name() const { return m_name; }
    // None: the drive has no colour of its own.
    const std::optional<QColor> &color() const { return m_color; }

    friend bool operator==(const AnyDriveRepresentation &, const AnyDriveRepresentation &) = default;

private:
    qint64 m_id;
    QString m_name;
    std::optional<QColor> m_color;
};

// The settings of one synchronisation still to be created: where it goes on this computer, which
// remote folders it leaves out and whether its files stay online. Identified by its drive.
struct SynchroConfiguration {
    struct LocalFolder {
        // None until a folder is known: the creation then asks the engine for its preferred one.
        std::optional<QUrl> url;
        bool isDefault = true;

        friend bool operator==(const LocalFolder &, const LocalFolder &) = default;
    };

    SynchroConfiguration(AnyDriveRepresentation aDrive, LocalFolder aLocalFolder, QStringList aBlackList,
                         bool aUseNimbra)
        : drive(std::move(aDrive)), localFolder(std::move(aLocalFolder)), blackList(std::move(aBlackList)),
          useNimbra(aUseNimbra)
    {
    }

    // What a new synchronisation of `drive` starts from: the engine's preferred folder, nothing
    // left out, files on demand.
    static SynchroConfiguration defaultFor(AnyDriveRepresentation drive)
    {
        return SynchroConfiguration(std::move(drive), LocalFolder(), QStringList(), true);
    }

    qint64 id() const { return drive.id(); }

    AnyDriveRepresentation drive;
    LocalFolder localFolder;
    // The node ids of the remote folders left out.
    QStringList blackList;
    bool useNimbra;

    friend bool operator==(const SynchroConfiguration &, const SynchroConfiguration &) = default;
};

} // namespace Lumora
