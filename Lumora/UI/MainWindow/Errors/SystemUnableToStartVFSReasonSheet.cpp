/*
 * Asks the user to fall back to an offline synchronisation and closes, or raises an alert, by the
 * answer. The sheet holds the two flags, and the button and the alert reach them through bindings.
 * A press starts a static coroutine that works on guarded pointers instead of this, because the
 * sheet or the manager may be destroyed while the answer is awaited.
 */
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

SystemUnableToStartVFSReasonSheet::SystemUnableToStartVFSReasonSheet(SynchroErrorRepairing &manager, SynchroError error,
                                                                     const ErrorSheetServices &services,
                                                                     QWidget *parent)
    : SheetDialog(QStringLiteral("SystemUnableToStartVFSReasonSheet"), parent), m_manager(&manager),
      m_error(std::move(error))
{
    const LumoraLocalizable &texts = services.texts;
    setWindowTitle(texts.errDialogSystemUnableToStartVfsTitle());
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16, 0);
    column->setSpacing(AppPadding::padding16);
    auto *title = plainLabel(texts.errDialogSystemUnableToStartVfsTitle(), Font::Tokens::title3Emphasized(), this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    auto *description = plainLabel(texts.errDialogSystemUnableToStartVfsDescription(), Font::Tokens::body(), this);
    description->setObjectName(QStringLiteral("sheetDescription"));
    for (QLabel *label : {title, description}) {
        label->setWordWrap(true);
        setForeground(label, ColorToken::textPrimary);
        column->addWidget(label);
    }
    page->addLayout(column);
    // Takes up the spare height, so the texts stay at the top and the toolbar added later sits at
    // the bottom.
    page->addStretch(1);

    // The action passes its own copy of the error into the coroutine and leaves m_error intact, so
    // the same request can be made again after a refusal.
    m_button = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isLoading; }, [this](const bool &value) { m_isLoading = value; }),
        [this] { return synchronizeOffline(QPointer(this), m_manager, m_error); }, texts.buttonSynchronizeOffline(),
        services.clock, this);
    m_button->setObjectName(QStringLiteral("buttonSynchronizeOffline"));
    m_button->setAccessibleName(texts.buttonSynchronizeOffline());
    addToolbar(page, texts, m_button);

    m_alert = new GenericErrorAlert(Binding<bool>(
                                        this, [this] { return m_isShowingGenericError; },
                                        [this](const bool &value) { m_isShowingGenericError = value; }),
                                    texts, this);
}

QCoro::Task<> SystemUnableToStartVFSReasonSheet::synchronizeOffline(QPointer<SystemUnableToStartVFSReasonSheet> sheet,
                                                                    QPointer<SynchroErrorRepairing> manager,
                                                                    SynchroError error)
{
    // With the manager gone there is nobody to ask: the sheet stays open and no alert is raised.
    if (!manager)
        co_return;
    const bool agreed = co_await manager->synchronizeOffline(std::move(error));
    // Has to come before any use of the sheet, since the user may have closed it during the await;
    // the answer is then dropped.
    if (!sheet)
        co_return;
    if (agreed) {
        sheet->dismiss();
        co_return;
    }
    // The flag is set first because the alert sees it only through its binding, and the refresh
    // that follows has to find it true.
    sheet->m_isShowingGenericError = true;
    sheet->m_alert->refresh();
}

} // namespace Lumora
