/*
 * Stacks an error cell above a copyable path in one column without outer margins, passing each
 * child the services it needs.
 */
#include "Lumora/UI/MainWindow/Errors/CopyablePathErrorCellView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QVBoxLayout>

namespace Lumora {

// Missing path information or a missing action is handed to the cell as it is, with no substitute
// here. The text lookup is dereferenced, so it must not be null.
CopyablePathErrorCellView::CopyablePathErrorCellView(const QString &title, const QString &description,
                                                     std::optional<ErrorCellView::PathInfo> pathInfo,
                                                     const QString &copyablePath,
                                                     std::optional<ErrorCellView::Action> action,
                                                     const ErrorCellServices &services, QWidget *parent)
    : QWidget(parent),
      m_cell(new ErrorCellView(title, description, std::move(pathInfo), std::move(action), services.clock, this)),
      m_copyablePath(new CopyablePathView(copyablePath, LumoraLocalizable(*services.lookup), services.clipboard, this))
{
    setObjectName(QStringLiteral("CopyablePathErrorCellView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_cell);
    // The alignment keeps the path view at its preferred width on the leading edge, while the cell
    // above fills the column.
    column->addWidget(m_copyablePath, 0, Qt::AlignLeading);
}

} // namespace Lumora
