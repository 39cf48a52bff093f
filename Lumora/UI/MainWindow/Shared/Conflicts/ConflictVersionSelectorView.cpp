/*
 * Lays out the conflict sheet and keeps it in step with its view model. The view model owns the
 * state; its changed signal leads to refresh, which compares the current conflict with the one on
 * screen and either rebuilds the cards or updates them in place. Clicks on cards and on the
 * confirm button go straight to the view model. Loading starts with the first show event, and the
 * sheet ends either through dismissRequested, which accepts it, or through reject, which first
 * sends the choices confirmed so far.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictBoxView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"
#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int kSelectorSpacing = AppPadding::padding16;
constexpr int kSelectorCardsSpacing = AppPadding::padding24;
constexpr int kSelectorCounterHorizontalPadding = AppPadding::padding8;
constexpr int kSelectorCounterVerticalPadding = AppPadding::padding4;

// "2 of 3" on a capsule of the primary surface.
class SelectorCounterLabel : public QLabel {
public:
    explicit SelectorCounterLabel(QWidget *parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setFont(Font::Tokens::subheadline());
        setContentsMargins(kSelectorCounterHorizontalPadding, kSelectorCounterVerticalPadding,
                           kSelectorCounterHorizontalPadding, kSelectorCounterVerticalPadding);
        setForeground(this, ColorToken::textPrimary);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            // The inner scope ends this painter before QLabel paints the text, because Qt allows
            // only one active painter on a widget at a time. The capsule has to come first or it
            // would cover the text.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath capsule;
            const QRectF bounds(rect());
            // A radius of half the height turns the short ends into semicircles: a label 24 high
            // gets a radius of 12.
            capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
            painter.fillPath(
                capsule,
                asColor(ColorToken::surfacePrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        }
        QLabel::paintEvent(event);
    }
};
} // namespace

// The dialog is built without a Qt parent, and SheetHost::configure receives the window instead.
// The view model gets that window as a QPointer, which becomes null if the window is destroyed
// first, while the view model itself is a child of this dialog.
ConflictVersionSelectorView::ConflictVersionSelectorView(QuorvantixDI::SimpleResolvable &container,
                                                         QList<SynchroError> errors, QWidget *parent)
    : QDialog(nullptr), m_services(MainWindowScreenServices::from(container)),
      m_viewModel(new ConflictVersionSelectorViewModel(container,
                                                       QuorvantixDI::LazyInjectService<ConflictResolving>(&container),
                                                       std::move(errors), QPointer<QObject>(parent), this)),
      m_counter(new SelectorCounterLabel(this)), m_details(new QWidget(this)), m_close(nullptr)
{
    const MainWindowScreenServices &services = m_services;
    const LumoraLocalizable &texts = services.texts;
    setObjectName(QStringLiteral("ConflictVersionSelectorView"));
    SheetHost::configure(this, parent);
    setWindowTitle(texts.labelConflictDialogTitle());
    setAccessibleName(texts.labelConflictDialogTitle());

    auto *title = plainLabel(texts.labelConflictDialogTitle(), Font::Tokens::title3Emphasized(), this);
    title->setObjectName(QStringLiteral("labelConflictDialogTitle"));
    setForeground(title, ColorToken::textPrimary);
    m_counter->setObjectName(QStringLiteral("labelXoverY"));
    // Decided once, as a position such as "1 of 1" tells the user nothing. Later refreshes change
    // the text but not the visibility.
    m_counter->setVisible(m_viewModel->errors().size() >= 2);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(m_counter, 0, Qt::AlignVCenter);

    m_details->setObjectName(QStringLiteral("details"));
    m_detailsColumn = new QVBoxLayout(m_details);
    m_detailsColumn->setContentsMargins(0, 0, 0, 0);
    m_detailsColumn->setSpacing(kSelectorSpacing);
    auto *question = plainLabel(texts.labelConflictDialogQuestion(), Font::Tokens::body(), m_details);
    question->setObjectName(QStringLiteral("labelConflictDialogQuestion"));
    setForeground(question, ColorToken::textPrimary);
    m_detailsColumn->addWidget(question);
    m_cardsRow = new QHBoxLayout;
    m_cardsRow->setSpacing(kSelectorCardsSpacing);
    m_detailsColumn->addLayout(m_cardsRow);
    m_unavailable = plainLabel(texts.labelConflictVersionsUnavailable(), Font::Tokens::body(), m_details);
    m_unavailable->setObjectName(QStringLiteral("labelConflictVersionsUnavailable"));
    m_unavailable->setWordWrap(true);
    setForeground(m_unavailable, ColorToken::textSecondary);
    m_unavailable->hide();
    // The message shares the column with the question and the cards row. The path chip is not
    // added here, since it depends on the current conflict; showConflictDetails inserts it at the
    // top.
    m_detailsColumn->addWidget(m_unavailable);

    auto *buttons = new ButtonRow(this);
    m_close = buttons->addButton(texts.buttonClose(), QStringLiteral("buttonClose"), ButtonRow::Role::cancel);
    connect(m_close, &QPushButton::clicked, this, &ConflictVersionSelectorView::reject);
    m_confirm = new LoadingButton(
        m_viewModel->isLoadingConfirmButtonBinding(), [model = m_viewModel] { return model->didClickConfirmButton(); },
        texts.buttonValidateAndGoNext(), services.clock, this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    buttons->addButton(m_confirm, ButtonRow::Role::main);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kSelectorSpacing, kSelectorSpacing, kSelectorSpacing, kSelectorSpacing);
    column->setSpacing(kSelectorSpacing);
    column->addLayout(titleRow);
    column->addWidget(m_details);
    column->addStretch(1);
    column->addWidget(buttons);

    m_alert = new GenericErrorAlert(m_viewModel->isShowingGenericErrorAlertBinding(), texts, this);
    connect(m_viewModel, &ConflictVersionSelectorViewModel::changed, this, &ConflictVersionSelectorView::refresh);
    connect(m_viewModel, &ConflictVersionSelectorViewModel::alertChanged, m_alert, &GenericErrorAlert::refresh);
    // The load is invalidated before the sheet closes. Calling accept does not pass through
    // reject(), so choices the engine has just accepted are not sent a second time by
    // sendConfirmedChoices.
    connect(m_viewModel, &ConflictVersionSelectorViewModel::dismissRequested, this, [this] {
        m_viewModel->close();
        QDialog::accept();
    });
    // Fills the sheet before it is first shown, so the user sees placeholders and not an empty row
    // while the first conflict loads.
    refresh();
}

QList<ConflictBoxView *> ConflictVersionSelectorView::cards() const
{
    // Placeholders are ConflictBoxView objects too, so the cast below would let them through. An
    // index of -1 is what marks the row as empty or holding placeholders only.
    if (m_cardsIndex < 0)
        return {};
    QList<ConflictBoxView *> cards;
    for (int index = 0; index < m_cardsRow->count(); ++index) {
        if (auto *card = qobject_cast<ConflictBoxView *>(m_cardsRow->itemAt(index)->widget()))
            cards.append(card);
    }
    return cards;
}

void ConflictVersionSelectorView::reject()
{
    // Close and Escape keep the choices already confirmed; a load still under way writes nothing.
    m_viewModel->close();
    // The choices have to go out before the base class closes the dialog, because the view model
    // that holds them is the dialog's child and goes with it.
    m_viewModel->sendConfirmedChoices();
    QDialog::reject();
}

void ConflictVersionSelectorView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, for example after being hidden, but the first load
    // must start only once. It waits for the show event because an empty list makes load() ask for
    // dismissal, which would mean nothing to a sheet not yet open.
    if (m_started)
        return;
    m_started = true;
    m_viewModel->load();
}

// Can be called at any time and any number of times. The rows are settled in a fixed order: a
// failed load leaves no cards, a conflict not yet loaded gets placeholders, a newly loaded one
// gets new cards, and only an unchanged one has its cards updated in place.
void ConflictVersionSelectorView::refresh()
{
    const LumoraLocalizable &texts = m_services.texts;
    const ConflictVersionSelectorViewModel &model = *m_viewModel;
    // The index counts from zero and the text from one: index 1 of three conflicts is passed as
    // "2" and "3".
    m_counter->setText(
        texts.labelXoverY(QString::number(model.currentErrorIndex() + 1), QString::number(model.errors().size())));
    m_counter->setAccessibleName(m_counter->text());
    const QString label = model.isLastConflict() ? texts.buttonValidate() : texts.buttonValidateAndGoNext();
    m_confirm->labelView()->setText(label);
    m_confirm->setAccessibleName(label);
    m_confirm->setActionEnabled(model.canConfirm());
    m_confirm->refresh();
    m_details->setVisible(model.currentError() != nullptr);
    showConflictDetails();
    m_unavailable->setVisible(model.isLoadFailed());
    // Must be tested before the missing conflict below, as a failed load has no conflict either
    // and would otherwise show placeholders as if it were still loading.
    if (model.isLoadFailed()) {
        clearCards();
        return;
    }
    if (!model.currentConflict()) {
        // Placeholders are built when real cards are still in the row or when it is empty. With
        // index -1 and a filled row they are already there, and a further refresh leaves them
        // alone.
        if (m_cardsIndex != -1 || m_cardsRow->isEmpty()) {
            clearCards();
            for (int copy = 0; copy < 2; ++copy) {
                ConflictBoxView *placeholder = ConflictBoxView::placeholder(texts, m_details);
                m_cardsRow->addWidget(placeholder, 1);
                placeholder->show();
            }
        }
        return;
    }
    if (m_cardsIndex != model.currentErrorIndex()) {
        showCards();
        return;
    }
    // The same conflict is still shown, so only the selection can differ. Keeping the cards lets
    // the button just clicked pass its focus to its counterpart.
    for (ConflictBoxView *card : cards())
        card->setSelected(card->type() == model.currentSelection());
}

void ConflictVersionSelectorView::showConflictDetails()
{
    const SynchroError *error = m_viewModel->currentError();
    // The chip is built once for each conflict. Later refreshes for the same index, such as a
    // change of selection, stop here.
    if (!error || m_detailsIndex == m_viewModel->currentErrorIndex())
        return;
    m_detailsIndex = m_viewModel->currentErrorIndex();
    if (m_chip)
        m_chip->deleteLater();
    m_chip = new PathInfoChipView(ErrorCellView::PathInfo{error->metadata.path, NodeType::file}, m_details);
    m_services.follow(m_chip, QPalette::Window, ColorToken::surfacePrimary);
    m_detailsColumn->insertWidget(0, m_chip, 0, Qt::AlignLeading);
    m_chip->show();
}

// Requires a loaded current conflict, since both pointers below are dereferenced unchecked;
// refresh calls it only after testing for one.
void ConflictVersionSelectorView::showCards()
{
    const LumoraLocalizable &texts = m_services.texts;
    clearCards();
    ConflictVersionSelectorViewModel *model = m_viewModel;
    const ConflictInfo &conflict = *model->currentConflict();
    // A copy, because the preview callback outlives this call and must keep naming the file of its
    // own card.
    const SynchroError error = *model->currentError();
    for (const ConflictType type : conflictTypeAllCases) {
        auto *card = new ConflictBoxView(
            type, model->isMostRecent(type), type == model->currentSelection(),
            type == ConflictType::local ? conflict.local : conflict.remote,
            [model, type, error] { model->previewVersion(type, error); }, [model, type] { model->selectVersion(type); },
            texts, m_details);
        m_cardsRow->addWidget(card, 1);
        card->show();
    }
    // Set last, as clearCards has reset it to -1. From here on, cards() returns the row and
    // refresh updates it in place.
    m_cardsIndex = model->currentErrorIndex();
}

void ConflictVersionSelectorView::clearCards()
{
    m_cardsIndex = -1;
    // takeAt passes ownership of the layout item to the caller, and deleting the item does not
    // delete its widget. The widget is hidden at once and destroyed on a later turn, so one that
    // is still handling an event is not deleted under its own feet.
    while (QLayoutItem *item = m_cardsRow->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace Lumora
