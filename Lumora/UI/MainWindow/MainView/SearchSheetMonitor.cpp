#include "Lumora/UI/MainWindow/MainView/SearchSheetMonitor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Lumora {

namespace {

// The sheet's window, or a popup or menu opened from inside it (the field's context menu is a
// window of its own).
bool belongsToSheet(const QWidget *window, const QWidget *sheetWindow)
{
    for (const QWidget *at = window; at; at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
        if (at == sheetWindow)
            return true;
    return false;
}

} // namespace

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
    const QWidget *eventWindow = static_cast<QWidget *>(watched)->window();
    // Dismissing may delete this monitor: nothing of it is used after the call.
    const std::function<void()> dismiss = m_dismiss;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Escape in one of the sheet's menus closes that menu only.
        if (eventWindow && eventWindow != sheetWindow && belongsToSheet(eventWindow, sheetWindow))
            return false;
        dismiss();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (eventWindow && !belongsToSheet(eventWindow, sheetWindow)) {
            dismiss();
            return true;
        }
    }
    return false;
}

} // namespace Lumora
