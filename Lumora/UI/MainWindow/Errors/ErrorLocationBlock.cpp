/*
 * Builds the block with its label and keeps it hidden until a path arrives, either straight
 * through setPath or from a task run detached. Both ways end in setPath, which adds the path view
 * under the label and shows the block. The services are held by reference, so they must outlive
 * the block.
 */
#include "Lumora/UI/MainWindow/Errors/ErrorLocationBlock.h"

#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "Platform/Async/Spawn.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

ErrorLocationBlock::ErrorLocationBlock(const QString &label, const ErrorSheetServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("locationBlock"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(AppPadding::padding12);
    m_label = plainLabel(label, Font::Tokens::bodyEmphasized(), this);
    m_label->setWordWrap(true);
    setForeground(m_label, ColorToken::textPrimary);
    column->addWidget(m_label);
    hide();
}

void ErrorLocationBlock::setPath(const QString &path)
{
    // The first path wins: a later call, even with another path, changes nothing.
    if (m_pathView)
        return;
    m_pathView = new CopyablePathView(path, m_services.texts, m_services.clipboard, this);
    m_pathView->setObjectName(QStringLiteral("CopyablePathView"));
    layout()->addWidget(m_pathView);
    show();
}

void ErrorLocationBlock::showPathOnceKnown(QCoro::Task<std::optional<QString>> path)
{
    Platform::runDetached(awaitPath(this, std::move(path)), QStringLiteral("ErrorLocationBlock.path"));
}

// Static, with the block as a QPointer, so the coroutine holds no bare this while it waits. If the
// block is deleted meanwhile the pointer reads null, and a task that gives no path leaves the
// block hidden.
QCoro::Task<> ErrorLocationBlock::awaitPath(QPointer<ErrorLocationBlock> block,
                                            QCoro::Task<std::optional<QString>> path)
{
    const std::optional<QString> shown = co_await std::move(path);
    if (block && shown)
        block->setPath(*shown);
}

} // namespace Lumora
