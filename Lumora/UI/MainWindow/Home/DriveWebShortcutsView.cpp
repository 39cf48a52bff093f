/*
 * Draws a card with the user's avatar, the drive's name and links to the drive's web pages. The
 * constructor builds the widgets once and ends with update, so the first display and later changes
 * take the same path. update hands the drive to the view model and then sets the labels and links
 * from what the model holds. A click on a link goes through didTapFolder to the same model, so the
 * page opened belongs to the drive on display.
 */
#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsView.h"
#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Content/UserAndDriveView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kShortcutsPadding = AppPadding::padding16;
constexpr int kShortcutsSpacing = AppPadding::padding24;
constexpr int kShortcutsGroupSpacing = AppPadding::padding8;
constexpr int kShortcutsAvatarTopPadding = AppPadding::padding8;
constexpr int kShortcutsNameMaxLines = 2;
} // namespace

DriveWebShortcutsView::DriveWebShortcutsView(std::optional<QImage> avatar, std::optional<UIDrive> drive,
                                             const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container,
                                             QWidget *parent)
    : QWidget(parent), m_texts(texts), m_model(container),
      m_userAndDrive(new UserAndDriveView(std::nullopt, std::nullopt, this)), m_driveName(new QLabel(this))
{
    setObjectName(QStringLiteral("DriveWebShortcutsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kShortcutsPadding, kShortcutsPadding, kShortcutsPadding, kShortcutsPadding);
    column->setSpacing(kShortcutsSpacing);

    auto *identity = new QVBoxLayout();
    identity->setSpacing(kShortcutsGroupSpacing);
    identity->setContentsMargins(0, kShortcutsAvatarTopPadding, 0, 0);
    identity->addWidget(m_userAndDrive, 0, Qt::AlignHCenter);
    m_driveName->setObjectName(QStringLiteral("driveName"));
    m_driveName->setTextFormat(Qt::PlainText);
    m_driveName->setFont(Font::Tokens::bodyEmphasized());
    m_driveName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_driveName->setWordWrap(true);
    // The line height comes from the label's own font, so the font has to be set before this. With
    // a line spacing of 20 the label is at least 20 and at most 40 high, and a longer name is cut
    // off after its second line.
    const int nameLine = QFontMetrics(m_driveName->font()).lineSpacing();
    m_driveName->setMaximumHeight(nameLine * kShortcutsNameMaxLines);
    // Without a drive the line stays, empty, so the links below never move.
    m_driveName->setMinimumHeight(nameLine);
    // A layout normally closes up around a hidden widget, and update hides this label when there
    // is no drive. The policy is a copy, so it has to be set back on the label to take effect.
    QSizePolicy keepPlace = m_driveName->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_driveName->setSizePolicy(keepPlace);
    identity->addWidget(m_driveName);
    column->addLayout(identity);

    // The click handler captures the folder by value, because the reference is to a temporary that
    // is gone long before a click. Each button also joins m_links, the list update walks to enable
    // or disable them; a link made without this helper would stay enabled without a drive.
    const auto addLink = [this](QVBoxLayout *into, const WebFolder &folder) {
        auto *button = new ExternalLinkButton(
            folder.icon.image(), folder.name, [this, folder] { didTapFolder(folder); }, this);
        button->setObjectName(QStringLiteral("ExternalLinkButton_%1").arg(folder.id));
        into->addWidget(button);
        m_links.append(button);
    };
    auto *folders = new QVBoxLayout();
    folders->setSpacing(kShortcutsGroupSpacing);
    for (const WebFolder &folder :
         {WebFolder::favorites(texts), WebFolder::sharedWithMe(texts), WebFolder::LumoraHome(texts)})
        addLink(folders, folder);
    folders->addStretch(1);
    // This group takes all the spare height of the column, which pushes the trash link added next
    // to the bottom of the card.
    column->addLayout(folders, 1);
    addLink(column, WebFolder::trash(texts));

    // Comes last because update touches the labels and only the links already in the list.
    update(std::move(avatar), std::move(drive));
}

// Replaces both values at once: passing no avatar clears the one shown before, it doesn't keep it.
void DriveWebShortcutsView::update(std::optional<QImage> avatar, std::optional<UIDrive> drive)
{
    m_model.setDrive(std::move(drive));
    // The argument has been moved from, so the drive is read back from the model. This is a
    // reference into the model and holds only until the next setDrive.
    const std::optional<UIDrive> &shown = m_model.drive();
    m_userAndDrive->setAvatar(std::move(avatar));
    m_userAndDrive->setDriveColor(shown ? shown->color() : std::nullopt);
    m_userAndDrive->setToolTip(m_texts.helpLumoraName(shown ? shown->name : QString()));
    m_driveName->setVisible(shown.has_value());
    m_driveName->setText(shown ? shown->name : QString());
    // Without a drive there is no page to open: the links look disabled.
    for (ExternalLinkButton *link : std::as_const(m_links))
        link->setEnabled(shown.has_value());
}

void DriveWebShortcutsView::didTapFolder(const WebFolder &folder)
{
    m_model.openFolder(folder);
}

void DriveWebShortcutsView::paintEvent(QPaintEvent *)
{
    // The card fills the whole widget. The appearance is read from the palette at each paint, so a
    // change of palette shows at the next repaint.
    QPainter painter(this);
    paintCard(painter, *this, QRectF(rect()), kCornerRadius, PaletteAppearanceProvider::appearanceOf(palette()));
}

} // namespace Lumora
