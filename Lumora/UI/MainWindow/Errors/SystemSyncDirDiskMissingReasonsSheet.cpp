/*
 * Builds a sheet with a title, a description, a tip and a toolbar holding the restart button. A
 * click is recorded first, then a detached coroutine awaits the manager's restart attempt and
 * dismisses the sheet. The manager and the sheet are both held through QPointer, as either may go
 * before the attempt ends.
 */
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "Platform/Async/Spawn.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The error is kept as the sheet's own copy, but the services are held by reference and must
// outlive the sheet.
SystemSyncDirDiskMissingReasonsSheet::SystemSyncDirDiskMissingReasonsSheet(SynchroErrorRepairing &manager,
                                                                           SynchroError error,
                                                                           const ErrorSheetServices &services,
                                                                           QWidget *parent)
    : SheetDialog(QStringLiteral("SystemSyncDirDiskMissingReasonsSheet"), parent), m_manager(&manager),
      m_error(std::move(error)), m_services(services)
{
    const LumoraLocalizable &texts = services.texts;
    setWindowTitle(texts.errDialogSystemSyncDirDiskMissingTitle());
    auto *page = new QVBoxLayout(this);
    // The page itself has no margins, so the toolbar added to it later can reach the edges; the
    // text gets its padding from the inner column instead.
    page->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16, 0);
    column->setSpacing(AppPadding::padding16);
    auto *title = plainLabel(texts.errDialogSystemSyncDirDiskMissingTitle(), Font::Tokens::title3Emphasized(), this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    column->addWidget(title);
    auto *lines = new QVBoxLayout;
    // Zero spacing keeps the description and tip together as one block, while the column's own
    // spacing sets that block apart from the title.
    lines->setSpacing(0);
    auto *description =
        plainLabel(texts.dialogSystemErrorSyncDirDiskMissingErrorDescription(), Font::Tokens::body(), this);
    description->setObjectName(QStringLiteral("sheetDescription"));
    auto *tip = plainLabel(texts.dialogSystemErrorSyncDirDiskMissingErrorTip(), Font::Tokens::bodyEmphasized(), this);
    tip->setObjectName(QStringLiteral("sheetTip"));
    for (QLabel *label : {title, description, tip}) {
        label->setWordWrap(true);
        setForeground(label, ColorToken::textPrimary);
    }
    lines->addWidget(description);
    lines->addWidget(tip);
    column->addLayout(lines);
    page->addLayout(column);
    // Takes up spare height between the text and the toolbar, so the toolbar stays at the bottom
    // when the sheet is taller than its content.
    page->addStretch(1);

    QPushButton *resume = mainActionButton(texts.buttonRestartSync(), QStringLiteral("buttonRestartSync"), this);
    connect(resume, &QPushButton::clicked, this, &SystemSyncDirDiskMissingReasonsSheet::restartSynchro);
    addToolbar(page, texts, resume);
}

void SystemSyncDirDiskMissingReasonsSheet::restartSynchro()
{
    if (m_manager)
        m_manager->recordClick(QStringLiteral("syncDirDiskMissingRestartSync"));
    // The error is copied rather than moved out of the member, so a further click still has it to
    // pass on.
    Platform::runDetached(runRestart(this, m_manager, m_error),
                          QStringLiteral("SystemSyncDirDiskMissingReasonsSheet.restartSynchro"));
}

QCoro::Task<> SystemSyncDirDiskMissingReasonsSheet::runRestart(QPointer<SystemSyncDirDiskMissingReasonsSheet> sheet,
                                                               QPointer<SynchroErrorRepairing> manager,
                                                               SynchroError error)
{
    if (manager)
        co_await manager->tryToRestartSynchro(std::move(error));
    // Reached whether the restart worked or not, because the awaited task returns no result. The
    // pointer is checked only now, as the sheet may have been destroyed during the wait.
    if (sheet)
        sheet->dismiss();
}

} // namespace Lumora
