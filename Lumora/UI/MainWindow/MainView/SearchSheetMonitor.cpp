#include "Lumora/UI/MainWindow/MainView/SearchSheetMonitor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Lumora {

SearchSheetMonitor::SearchSheetMonitor(QWidget *sheet, std::function<void()> dismiss, QObject *parent)
    : QObject(parent), m_sheet(sheet), m_dismiss(std::move(dismiss))
{
    QCoreApplication::instance()->installEventFilter(this);
}

SearchSheetMonitor::~SearchSheetMonitor()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool SearchSheetMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // Widgets only: the same input also passes through their window handles first.
    if (!m_sheet || !m_sheet->isVisible() || !watched->isWidgetType())
        return false;
    const QWidget *sheetWindow = m_sheet->window();
    // Dismissing may delete this monitor: nothing of it is used after the call.
    const std::function<void()> dismiss = m_dismiss;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QWidget *clickedWindow = static_cast<QWidget *>(watched)->window();
        if (clickedWindow && clickedWindow != sheetWindow) {
            dismiss();
            return true;
        }
    }
    return false;
}

} // namespace Lumora
