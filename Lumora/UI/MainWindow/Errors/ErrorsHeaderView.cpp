/*
 * Lays out the title and the Refresh button in one row and keeps the title in step with the number
 * of errors. A tap on Refresh runs a static coroutine that asks the model to refresh, and a
 * failure sets the flag that the alert reads through its binding. The coroutine holds header and
 * model as QPointers, since either may be deleted while it runs.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorsHeaderView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorsViewModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/MarkdownStyledText.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"

#include <QHBoxLayout>

namespace Lumora {

ErrorsHeaderView::ErrorsHeaderView(std::optional<qint32> synchroDbId, qsizetype errorsCount, ErrorsViewModel &model,
                                   std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QWidget(parent), m_model(&model)
{
    setObjectName(QStringLiteral("ErrorsHeaderView"));
    const LumoraLocalizable &texts = model.texts();
    m_title = new StyledTextLabel(StyledText(), nullptr, this);
    m_title->setObjectName(QStringLiteral("errorsTitle"));
    m_title->setFont(Font::Tokens::body());
    m_title->setFocusPolicy(Qt::NoFocus);
    setForeground(m_title, ColorToken::textPrimary);

    m_refresh = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isLoading; }, [this](const bool &value) { m_isLoading = value; }),
        // Read when the task starts: the header may have gone since the tap.
        [header = QPointer(this)] {
            // With the header gone, the null model makes refreshList return at once, so the button
            // still gets a task of the same type.
            return header ? refreshList(header, header->m_model, header->m_synchroDbId)
                          : refreshList(nullptr, nullptr, std::nullopt);
        },
        texts.buttonRefresh(), std::move(clock), this);
    m_refresh->setObjectName(QStringLiteral("buttonRefresh"));
    m_refresh->setAccessibleName(texts.buttonRefresh());

    m_alert = new GenericErrorAlert(Binding<bool>(
                                        this, [this] { return m_isShowingGenericError; },
                                        [this](const bool &value) { m_isShowingGenericError = value; }),
                                    texts, this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_title, 1);
    row->addWidget(m_refresh, 0, Qt::AlignVCenter);
    // Comes last because it writes to m_title. The stored count starts at -1, so this first call
    // sets the title even for a count of 0.
    configure(synchroDbId, errorsCount);
}

void ErrorsHeaderView::configure(std::optional<qint32> synchroDbId, qsizetype errorsCount)
{
    // Stored before the early return: going from 3 errors of one synchronisation to 3 of another
    // keeps the title, but Refresh must ask for the new one.
    m_synchroDbId = synchroDbId;
    if (errorsCount == m_errorsCount || !m_model)
        return;
    m_errorsCount = errorsCount;
    // A title whose markdown does not parse is left empty.
    m_title->setStyledText(
        styledTextFromMarkdown(m_model->texts().informationBlockSynchroErrorTitle(errorsCount)).value_or(StyledText()));
}

QCoro::Task<> ErrorsHeaderView::refreshList(QPointer<ErrorsHeaderView> header, QPointer<ErrorsViewModel> model,
                                            std::optional<qint32> synchroDbId)
{
    if (!model)
        co_return;
    const bool refreshed = co_await model->refreshList(synchroDbId);
    // The model is not used after the wait, and the header is checked again because it may have
    // been deleted during it.
    if (refreshed || !header)
        co_return;
    // The flag goes first, since the alert's binding reads it.
    header->m_isShowingGenericError = true;
    header->m_alert->refresh();
}

} // namespace Lumora
