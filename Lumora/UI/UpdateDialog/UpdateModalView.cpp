/*
 * Lays out the update offer and keeps its release-notes box in step with two pieces of state: the
 * notes received and whether they are unfolded. Both setters store their value and then call
 * updateReleaseNotesBox, the one place that shows the box, builds or deletes the notes view and
 * sets its height. Button clicks go straight to the model, whose running signal comes back to
 * disable the buttons that send requests.
 */
#include "Lumora/UI/UpdateDialog/UpdateModalView.h"

#include "Lumora/UI/UpdateDialog/ReleaseNotesWebView.h"
#include "Lumora/UI/UpdateDialog/UpdateModalModel.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

constexpr int kNotesBoxMargin = 12;
constexpr int kNotesToggleHeight = 40;
constexpr int kMargin = 24;
// Equal to UpdateDialogWindowController::width, and the base for the notes' text width below;
// change them together.
constexpr int kWidth = 460;
// Longer notes scroll past this height; shorter ones take only their own.
constexpr int kNotesMaximumHeight = 140;

// Plain text is forced because a label otherwise guesses the format, and a version tag or
// translation that looks like markup would be rendered as such. The label has no parent until a
// layout takes it.
QLabel *plainLabel(const QString &text, const QFont &font, const char *name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The chevron points down while the notes are folded and up while they are shown. The turned one
// is drawn from a 14 by 14 pixmap, since an icon itself can't be rotated; tinting comes last in
// both cases.
QIcon chevronIcon(bool turned)
{
    // In the secondary text colour of whichever appearance it is drawn in.
    const QIcon chevron = LumoraResources::chevronDown().image();
    if (!turned)
        return tintedIcon(chevron, ColorToken::textSecondary);
    const QPixmap pixmap = chevron.pixmap(14, 14);
    return tintedIcon(QIcon(pixmap.transformed(QTransform().rotate(180))), ColorToken::textSecondary);
}

} // namespace

UpdateModalView::UpdateModalView(UpdateModalModel &model, const LumoraLocalizable &texts, const QString &currentVersion,
                                 LinkOpener openLink, QWidget *parent)
    : QWidget(parent), m_model(model), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("updateModalView"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(16);
    // The window has a title bar of its own above: the logo keeps the sides' margin from it.
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("updateAppIcon"));
    icon->setPixmap(LumoraResources::lumoraAppIcon().image().pixmap(24, 24));
    header->addWidget(icon);
    header->addWidget(plainLabel(Constants::appName(), Font::Tokens::bodyEmphasized(), "updateAppName"));
    header->addStretch();
    outer->addLayout(header);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(plainLabel(texts.updateDialogTitle(), Font::Tokens::title2Emphasized(), "updateTitle"));
    titles->addWidget(plainLabel(texts.updateDialogSubtitle(model.versionInfo().tag, currentVersion),
                                 Font::Tokens::subheadline(), "updateSubtitle"));
    outer->addLayout(titles);

    QLabel *description = plainLabel(texts.updateDialogDescription(), Font::Tokens::body(), "updateDescription");
    description->setWordWrap(true);
    outer->addWidget(description);

    m_notesBox = new QFrame;
    m_notesBox->setObjectName(QStringLiteral("releaseNotesBox"));
    m_notesBox->setStyleSheet(QStringLiteral("#releaseNotesBox { background: palette(alternate-base); "
                                             "border-radius: 8px; }"));
    auto *box = new QVBoxLayout(m_notesBox);
    box->setSpacing(0);
    // The card's inner margin, for its toggle and its notes alike.
    box->setContentsMargins(kNotesBoxMargin, 0, kNotesBoxMargin, 0);
    m_notesToggle = new QToolButton;
    m_notesToggle->setObjectName(QStringLiteral("releaseNotesToggle"));
    m_notesToggle->setText(texts.updateDialogSeeWhatsNew());
    m_notesToggle->setFont(Font::Tokens::body());
    m_notesToggle->setAutoRaise(true);
    m_notesToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A tool button puts its icon before the text; reversing the direction moves the chevron to
    // the right-hand end.
    m_notesToggle->setLayoutDirection(Qt::RightToLeft);
    m_notesToggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_notesToggle->setMinimumHeight(kNotesToggleHeight);
    box->addWidget(m_notesToggle);
    // Goes through the setter, so a click and a call from outside take the same path.
    connect(m_notesToggle, &QToolButton::clicked, this, [this] { setShowingReleaseNotes(!m_showingNotes); });
    outer->addWidget(m_notesBox);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_ignore = new QPushButton(texts.updateDialogIgnoreVersion());
    m_ignore->setObjectName(QStringLiteral("updateIgnoreVersion"));
    m_ignore->setFlat(true);
    auto *remind = new QPushButton(texts.updateDialogRemindLater());
    remind->setObjectName(QStringLiteral("updateRemindLater"));
    m_install = new BorderedProminentButton(texts.updateDialogInstallNow(), nullptr);
    m_install->setObjectName(QStringLiteral("updateInstallNow"));
    m_install->setDefault(true);
    // One font and one height for the row, whatever each button's style would make of it.
    int rowHeight = 0;
    // The font is set before measuring because the size hint depends on it. The tallest hint wins:
    // 28, 28 and 32 give 32 for the whole row, which is why fixing the heights needs a second
    // pass.
    for (QPushButton *button : {m_ignore, remind, m_install}) {
        button->setFont(Font::Tokens::body());
        rowHeight = std::max(rowHeight, button->sizeHint().height());
    }
    for (QPushButton *button : {m_ignore, remind, m_install}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(rowHeight);
        // Equal stretch shares the row's width among the three buttons, whatever the length of
        // their texts.
        actions->addWidget(button, 1);
    }
    outer->addLayout(actions);

    connect(m_ignore, &QPushButton::clicked, &m_model, &UpdateModalModel::ignoreVersion);
    connect(remind, &QPushButton::clicked, &m_model, &UpdateModalModel::remindLater);
    connect(m_install, &QPushButton::clicked, &m_model, &UpdateModalModel::installNow);
    // Remind later is left enabled, so the user can still dismiss the offer while a request runs.
    connect(&m_model, &UpdateModalModel::requestRunningChanged, this, [this](bool running) {
        m_ignore->setEnabled(!running);
        m_install->setEnabled(!running);
    });
    setFixedWidth(kWidth);
    // No notes exist yet, so this first call hides the box and gives the toggle its chevron.
    updateReleaseNotesBox();
}

void UpdateModalView::setReleaseNotes(std::optional<QString> html)
{
    // The fold state is left alone: notes replaced while unfolded are shown unfolded.
    m_releaseNotes = std::move(html);
    updateReleaseNotesBox();
}

void UpdateModalView::setShowingReleaseNotes(bool showing)
{
    if (showing == m_showingNotes)
        return;
    m_showingNotes = showing;
    updateReleaseNotesBox();
}

void UpdateModalView::updateReleaseNotesBox()
{
    // Missing notes and an empty text count the same: the box is hidden, and a notes view that
    // exists is deleted below.
    const bool hasNotes = m_releaseNotes.has_value() && !m_releaseNotes->isEmpty();
    m_notesBox->setVisible(hasNotes);
    m_notesToggle->setIcon(chevronIcon(m_showingNotes));
    if (hasNotes && m_showingNotes) {
        // Each expansion makes a new view, which loads the notes once.
        if (!m_notesView) {
            m_notesView = new ReleaseNotesWebView(m_openLink);
            // Links in the accent, in the appearance's own value, as every link of the app.
            const QColor link =
                asColor(ColorToken::accentPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette()));
            // A document applies its default style sheet only while parsing HTML, so this must
            // come before setReleaseNotes further down.
            m_notesView->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
            // The wrapper carries the bottom margin, so the margin goes away with the notes and
            // the folded card is no taller than its toggle.
            auto *padded = new QWidget;
            padded->setObjectName(QStringLiteral("releaseNotesPadding"));
            auto *layout = new QVBoxLayout(padded);
            layout->setContentsMargins(0, 0, 0, kNotesBoxMargin);
            layout->addWidget(m_notesView);
            m_notesBox->layout()->addWidget(padded);
        }
        // Must run before the measuring below, which reads the document's laid-out size. A view
        // that already holds the same text skips the reload.
        m_notesView->setReleaseNotes(*m_releaseNotes);
        // As tall as the notes at the card's inner width, up to the most the dialog gives them.
        QTextDocument *document = m_notesView->document();
        // The width is worked out from the constants, not read from the widget, which may not have
        // been laid out yet. With a frame width of 0 it is 460 - 48 - 24 = 388.
        document->setTextWidth(kWidth - 2 * kMargin - 2 * kNotesBoxMargin - 2 * m_notesView->frameWidth());
        // Rounded up so that a fraction of a pixel doesn't cause scrolling: 97.2 becomes 98 and is
        // used as it is, while 300 is cut to 140.
        const int wanted = int(std::ceil(document->size().height())) + 2 * m_notesView->frameWidth();
        m_notesView->setFixedHeight(std::min(kNotesMaximumHeight, wanted));
    } else if (m_notesView) {
        // The wrapper is the view's parent, so it has to be fetched before the pointer is cleared.
        // Deleting it takes the view along and removes both from the box's layout.
        QWidget *padded = m_notesView->parentWidget();
        m_notesView = nullptr;
        delete padded;
    }
}

} // namespace Lumora
