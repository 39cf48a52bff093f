#pragma once

#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsViewModel.h"
#include "Lumora/UI/MainWindow/Home/WebFolder.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExternalLinkButton;
class UserAndDriveView;

// The home page's right-hand card: who and which drive, and links to the drive's favourites,
// shares, files and (at the bottom) trash in the web application. Without a drive the links do
// nothing and look disabled, and the drive's name keeps its line.
class DriveWebShortcutsView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = AppRadius::radius16;

    // The links act through a view model over the container.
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
    DriveWebShortcutsViewModel m_model;
    UserAndDriveView *m_userAndDrive;
    QLabel *m_driveName;
    QList<ExternalLinkButton *> m_links;
};

} // namespace Lumora
