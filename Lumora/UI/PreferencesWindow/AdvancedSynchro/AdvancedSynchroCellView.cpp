/*
 * Lays out one synchronisation as a form section and connects its controls to a view model it
 * creates. Both kinds get the same set of controls, but the placeholder's constructor returns
 * before the connections, so its controls lead nowhere. For a live cell, the first show event
 * makes the view model start loading. What it learns comes back through changed(), and refresh()
 * copies that state into the summary, the Manage button, the mode picker and the alert.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellView.h"

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellViewModel.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace Lumora {

namespace {

constexpr int kCellHeaderSpacing = 8;
constexpr int kCellMenuIconSide = 16;

// The slash has to go first, since QUrl::fileName() returns an empty string for a path that ends
// in one: "/home/Photos/" becomes "Photos".
QString advancedSynchroFolderName(const QUrl &localPath)
{
    return localPath.adjusted(QUrl::StripTrailingSlash).fileName();
}

// The menu owns the action; the pointer is returned so that the constructor can connect it, which
// it does for a live cell and not for a placeholder.
QAction *addAdvancedSynchroMenuItem(QMenu *menu, const QString &title, const QString &name, const ImageAsset &image)
{
    QAction *action = menu->addAction(tintedIcon(image.swiftUIImage(), ColorToken::textPrimary), title);
    action->setObjectName(name);
    return action;
}

} // namespace

// The view model is made for a placeholder too, because the drawing code below reads its values
// from there. It stays idle, as showEvent() does not call appear() on it.
AdvancedSynchroCellView::AdvancedSynchroCellView(UISynchro synchro, std::optional<qint64> userDbId,
                                                 std::optional<qint64> driveId, std::function<void()> onDelete,
                                                 Kind kind, QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : FormSection(parent), m_kind(kind),
      m_viewModel(
          new AdvancedSynchroCellViewModel(std::move(synchro), userDbId, driveId, std::move(onDelete), container, this))
{
    const bool placeholder = kind == Kind::placeholder;
    // The synchro parameter has been moved into the view model, so what is drawn must be read back
    // from there.
    const UISynchro &shown = m_viewModel->synchro();
    // A live cell's name carries its id, which tells the cells of a list apart: dbId 7 gives
    // "AdvancedSynchroCellView_7".
    setObjectName(placeholder ? QStringLiteral("AdvancedSynchroCellView_placeholder")
                              : QStringLiteral("AdvancedSynchroCellView_%1").arg(shown.dbId));
    // The container must be able to resolve a LocalizedTextLookup, because the result is
    // dereferenced straight away.
    const LumoraLocalizable texts(*container.resolve<LocalizedTextLookup>());
    const auto features = std::make_shared<SystemPlatformFeatures>();

    auto *header = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(kCellHeaderSpacing);
    auto *badge = new BadgeView(LumoraResources::folder().swiftUIImage(), palette().color(QPalette::Highlight),
                                BadgeView::Style{12, 20, 4}, false, features, header);
    badge->setObjectName(QStringLiteral("folder"));
    auto *name = new RedactableLabel(header);
    name->setObjectName(QStringLiteral("synchroName"));
    // QLabel guesses the format by default, and a folder called "<b>x</b>" would then be drawn as
    // rich text instead of by its real name.
    name->setTextFormat(Qt::PlainText);
    name->setText(advancedSynchroFolderName(shown.localPath));
    name->setFont(Font::Tokens::bodyEmphasized());
    name->setRedacted(placeholder);
    m_options = new QToolButton(header);
    m_options->setObjectName(QStringLiteral("buttonShowOption"));
    m_options->setAccessibleName(texts.buttonShowOption());
    m_options->setToolTip(texts.buttonShowOption());
    m_options->setAutoRaise(true);
    // The button has no action of its own, so a press opens the menu without delay.
    m_options->setPopupMode(QToolButton::InstantPopup);
    // Takes away the small arrow Qt draws on a tool button with a menu, leaving the ellipsis by
    // itself.
    m_options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_options->setIcon(tintedIcon(SystemSymbols::image(SystemSymbols::ellipsis), ColorToken::textSecondary));
    m_options->setIconSize(QSize(kCellMenuIconSide, kCellMenuIconSide));
    // The parent matters: QToolButton::setMenu() does not take ownership, so it is the parent that
    // deletes the menu.
    m_menu = new QMenu(m_options);
    m_menu->setObjectName(QStringLiteral("optionsMenu"));
    QAction *openInFinder = addAdvancedSynchroMenuItem(m_menu, texts.buttonOpenInFinder(),
                                                       QStringLiteral("buttonOpenInFinder"), LumoraResources::finder());
    QAction *openInBrowser =
        addAdvancedSynchroMenuItem(m_menu, texts.buttonOpenInBrowser(), QStringLiteral("buttonOpenInBrowser"),
                                   LumoraResources::squareArrowDiagonalUp());
    m_menu->addSeparator();
    QAction *removeSync = addAdvancedSynchroMenuItem(m_menu, texts.buttonRemoveSync(),
                                                     QStringLiteral("buttonRemoveSync"), LumoraResources::trash());
    m_options->setMenu(m_menu);
    headerRow->addWidget(badge, 0, Qt::AlignVCenter);
    // The name takes the spare width, which pushes the options button to the far edge.
    headerRow->addWidget(name, 1, Qt::AlignVCenter);
    headerRow->addWidget(m_options, 0, Qt::AlignVCenter);
    addRow(header);

    auto *location = new QPushButton(shown.localPath.toLocalFile(), this);
    location->setObjectName(QStringLiteral("synchroLocation"));
    location->setAccessibleName(texts.labelSyncLocation());
    location->setFlat(true);
    location->setCursor(Qt::PointingHandCursor);
    setForeground(location, ColorToken::actionPrimary);
    QWidget *locationContent = location;
    // In a placeholder a redacted label takes the button's place in the row. It reuses the
    // button's object name, so a lookup by that name can meet both widgets.
    if (placeholder) {
        auto *bars = new RedactableLabel(this);
        bars->setObjectName(QStringLiteral("synchroLocation"));
        bars->setTextFormat(Qt::PlainText);
        bars->setText(shown.localPath.toLocalFile());
        bars->setRedacted(true);
        // The button is still a child of this cell but sits in no layout, so it would otherwise be
        // drawn loose over the contents.
        location->hide();
        locationContent = bars;
    }
    addRow(new LabeledContent(texts.labelSyncLocation(), locationContent, this));

    auto *syncedFolders = new QWidget(this);
    auto *syncedRow = new QHBoxLayout(syncedFolders);
    syncedRow->setContentsMargins(0, 0, 0, 0);
    // Whether this text shows is decided in refresh(), once the excluded folders are known.
    m_summary = plainLabel(texts.onboardingExclusionSummarySome(), Font::Tokens::body(), syncedFolders);
    m_summary->setObjectName(QStringLiteral("onboardingExclusionSummarySome"));
    setForeground(m_summary, ColorToken::textSecondary);
    m_manage = new QPushButton(texts.buttonManage(), syncedFolders);
    m_manage->setObjectName(QStringLiteral("buttonManage"));
    m_manage->setAccessibleName(texts.buttonManage());
    syncedRow->addWidget(m_summary, 0, Qt::AlignVCenter);
    syncedRow->addWidget(m_manage, 0, Qt::AlignVCenter);
    addRow(new LabeledContent(texts.labelSyncedFolders(), syncedFolders, this));

    m_modePicker = new SynchroModePicker(static_cast<int>(shown.dbId), m_viewModel->synchroModeBinding(), false, texts,
                                         features, this);
    m_modePicker->setObjectName(QStringLiteral("SynchroModePicker"));
    addRow(m_modePicker);

    m_alert = std::make_unique<GenericErrorAlert>(m_viewModel->isShowingGenericErrorBinding(), texts, this);

    if (placeholder) {
        // Bars and greyed controls only: nothing of the placeholder reaches the engine.
        m_options->setEnabled(false);
        location->setEnabled(false);
        m_modePicker->setEnabled(false);
        m_summary->hide();
        m_manage->setEnabled(false);
        // Leaving here also skips the first refresh(), which would set the enabled state of the
        // picker and of Manage again from the view model.
        return;
    }
    connect(openInFinder, &QAction::triggered, m_viewModel, &AdvancedSynchroCellViewModel::openInFinder);
    // The location is a shortcut for the menu's first item: both run the same slot, tracking
    // included.
    connect(location, &QPushButton::clicked, m_viewModel, &AdvancedSynchroCellViewModel::openInFinder);
    connect(openInBrowser, &QAction::triggered, m_viewModel, &AdvancedSynchroCellViewModel::openInBrowser);
    connect(removeSync, &QAction::triggered, m_viewModel, &AdvancedSynchroCellViewModel::remove);
    connect(m_manage, &QPushButton::clicked, m_viewModel, &AdvancedSynchroCellViewModel::navigateToManageSynchro);
    connect(m_modePicker, &SynchroModePicker::modeSwitchAnswered, m_viewModel,
            &AdvancedSynchroCellViewModel::modeSwitchAnswered);
    connect(m_viewModel, &AdvancedSynchroCellViewModel::changed, this, &AdvancedSynchroCellView::refresh);
    // Puts the controls in their state before loading: no summary, and Manage disabled until the
    // excluded folders arrive.
    refresh();
}

// Defined here because the unique_ptr member needs the complete GenericErrorAlert, which the
// header only forward-declares.
AdvancedSynchroCellView::~AdvancedSynchroCellView() = default;

// Qt sends this event each time the cell is shown again, for example after a tab change; appear()
// does its work on the first call and ignores the rest.
void AdvancedSynchroCellView::showEvent(QShowEvent *event)
{
    FormSection::showEvent(event);
    if (m_kind == Kind::live)
        m_viewModel->appear();
}

void AdvancedSynchroCellView::refresh()
{
    const auto &blacklist = m_viewModel->blacklistNodes();
    // The optional set has three cases. Without a value, when the load is pending or has failed,
    // the summary is hidden and Manage is disabled. With an empty set the summary stays hidden but
    // Manage works. With two excluded folders the summary shows and Manage works.
    m_summary->setVisible(blacklist && !blacklist->isEmpty());
    m_manage->setEnabled(blacklist.has_value());
    m_modePicker->refresh();
    m_modePicker->setConverting(m_viewModel->isConverting());
    m_modePicker->setEnabled(m_viewModel->isModePickerEnabled());
    m_alert->refresh();
}

} // namespace Lumora
