#pragma once

#include "Lumora/UI/MainWindow/Home/WebFolder.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class UserAndDriveView;

// The home page's right-hand card: who and which drive, and links to the drive's favourites,
// shares, files and (at the bottom) trash in the web application. Without a drive the links do
// nothing.
class DriveWebShortcutsView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = AppRadius::radius16;

    // Analytics, the opener and the service hosts come from the container when a link is used.
    DriveWebShortcutsView(std::optional<QImage> avatar, std::optional<UIDrive> drive, const LumoraLocalizable &texts,
                          QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    void update(std::optional<QImage> avatar, std::optional<UIDrive> drive);
    void didTapFolder(const WebFolder &folder);

    UserAndDriveView *userAndDrive() const { return m_userAndDrive; }
    QLabel *driveName() const { return m_driveName; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    QuorvantixDI::SimpleResolvable &m_container;
    std::optional<UIDrive> m_drive;
    UserAndDriveView *m_userAndDrive;
    QLabel *m_driveName;
};

} // namespace Lumora
