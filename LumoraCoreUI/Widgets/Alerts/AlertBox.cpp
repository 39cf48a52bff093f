#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppControlSize.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Lumora {

namespace {

// The labels the message box builds for its text and its icon.
const QString kTitleLabel = QStringLiteral("qt_msgbox_label");
const QString kIconLabel = QStringLiteral("qt_msgboxex_icon_label");

// Help and other actions, a stretch, then destructive, Cancel and the accepting action last.
constexpr int kButtonLayout = int(QDialogButtonBox::GnomeLayout);

QMessageBox::Icon boxIcon(AlertBox::Tone tone)
{
    switch (tone) {
    case AlertBox::Tone::information:
        return QMessageBox::Information;
    case AlertBox::Tone::warning:
        return QMessageBox::Warning;
    case AlertBox::Tone::critical:
        return QMessageBox::Critical;
    case AlertBox::Tone::none:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole boxRole(AlertBox::Role role)
{
    switch (role) {
    case AlertBox::Role::main:
        return QMessageBox::AcceptRole;
    case AlertBox::Role::cancel:
        return QMessageBox::RejectRole;
    case AlertBox::Role::destructive:
        return QMessageBox::DestructiveRole;
    case AlertBox::Role::other:
        break;
    }
    return QMessageBox::ActionRole;
}

QIcon toneIcon(QMessageBox::Icon tone)
{
    switch (tone) {
    case QMessageBox::Information:
    case QMessageBox::Question:
        return tintedIcon(SystemSymbols::image(SystemSymbols::infoCircle), ColorToken::accentPrimary);
    case QMessageBox::Warning:
    case QMessageBox::Critical:
        return tintedIcon(LumoraResources::alert().image(), ColorToken::statusStrongWarning);
    case QMessageBox::NoIcon:
        break;
    }
    return LumoraResources::lumoraAppIcon().image();
}

} // namespace

AlertBox::AlertBox(Tone tone, const QString &title, const QString &message, QWidget *host, SheetModality modality)
    : QMessageBox(host)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(modality == SheetModality::application ? Qt::ApplicationModal : Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setTextFormat(Qt::PlainText);
    setText(title);
    setWindowTitle(title);
    if (!message.isEmpty())
        setInformativeText(message);
    setStyleSheet(QStringLiteral("QDialogButtonBox { button-layout: %1; }").arg(kButtonLayout));
    setTone(tone);
}

void AlertBox::setTone(Tone tone)
{
    setIcon(boxIcon(tone));
    applyLook();
}

QPushButton *AlertBox::addAction(const QString &title, Role role)
{
    QPushButton *button = ButtonRow::makeButton(title, role, this);
    addButton(button, boxRole(role));
    // The box lays its buttons out itself: the row's gap between them.
    if (auto *buttons = findChild<QDialogButtonBox *>(); buttons && buttons->layout())
        buttons->layout()->setSpacing(AppControlSize::buttonSpacing);
    return button;
}

void AlertBox::present()
{
    if (windowModality() == Qt::ApplicationModal)
        show();
    else
        open();
}

void AlertBox::changeEvent(QEvent *event)
{
    QMessageBox::changeEvent(event);
    // The box puts the style's bitmap back on a style change; the tint follows the palette.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        applyLook();
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        keepTitleOnOneLine();
}

void AlertBox::showEvent(QShowEvent *event)
{
    // Standard buttons (OK, Close) are the box's own: they take the row's height too.
    for (QAbstractButton *button : buttons())
        button->setFixedHeight(AppControlSize::buttonHeight);
    keepMinimumWidth();
    QMessageBox::showEvent(event);
    keepTitleOnOneLine();
}

void AlertBox::keepTitleOnOneLine()
{
    // The box wraps its title past half a small screen; a name or a short sentence is worth a
    // wider alert instead.
    auto *title = findChild<QLabel *>(kTitleLabel);
    if (!title || !title->wordWrap() || !layout())
        return;
    title->setWordWrap(false);
    layout()->activate();
    const int width = layout()->totalMinimumSize().width();
    if (width > kMaximumWidth) {
        title->setWordWrap(true);
        return;
    }
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
}

void AlertBox::keepMinimumWidth()
{
    // The box sizes itself from its layout, which it rebuilds when a text is added: a spanning
    // strut in the layout of now keeps it from narrowing.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!grid || (m_strut && grid->indexOf(m_strut) >= 0))
        return;
    m_strut = new QSpacerItem(kMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    grid->addItem(m_strut, grid->rowCount(), 0, 1, grid->columnCount());
}

void AlertBox::applyLook()
{
    if (auto *title = findChild<QLabel *>(kTitleLabel))
        title->setFont(Font::Tokens::headline());
    if (auto *iconLabel = findChild<QLabel *>(kIconLabel)) {
        iconLabel->setPixmap(toneIcon(icon()).pixmap(QSize(kIconSize, kIconSize), devicePixelRatio()));
        iconLabel->setVisible(true);
    }
}

} // namespace Lumora
