#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

SystemUnableToStartVFSReasonSheet::SystemUnableToStartVFSReasonSheet(SynchroError error,
                                                                     const ErrorSheetServices &services,
                                                                     QWidget *parent)
    : SheetDialog(QStringLiteral("SystemUnableToStartVFSReasonSheet"), parent), m_error(std::move(error))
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
    page->addStretch(1);

    const qint32 synchroDbId = static_cast<qint32>(m_error.metadata.synchroDbId);
    m_button = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isLoading; }, [this](const bool &value) { m_isLoading = value; }),
        [sheet = QPointer(this), container = &services.container, synchroDbId] {
            return synchronizeOffline(sheet, container, synchroDbId);
        },
        texts.buttonSynchronizeOffline(), services.clock, this);
    m_button->setObjectName(QStringLiteral("buttonSynchronizeOffline"));
    m_button->setAccessibleName(texts.buttonSynchronizeOffline());
    addToolbar(page, texts, m_button);

    m_alert = new GenericErrorAlert(Binding<bool>(
                                        this, [this] { return m_isShowingGenericError; },
                                        [this](const bool &value) { m_isShowingGenericError = value; }),
                                    texts, this);
}

QCoro::Task<> SystemUnableToStartVFSReasonSheet::synchronizeOffline(QPointer<SystemUnableToStartVFSReasonSheet> sheet,
                                                                    QuorvantixDI::SimpleResolvable *container,
                                                                    qint32 synchroDbId)
{
    bool failed = false;
    try {
        // The job logs the request, its answer or its failure.
        co_await SyncJobs(container).setSupportsVirtualFiles(synchroDbId, false);
    } catch (...) {
        failed = true;
    }
    if (!sheet)
        co_return;
    if (!failed) {
        sheet->dismiss();
        co_return;
    }
    sheet->m_isShowingGenericError = true;
    sheet->m_alert->refresh();
}

} // namespace Lumora
