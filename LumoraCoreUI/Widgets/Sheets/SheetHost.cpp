#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace Lumora {

namespace {

// Fits a sheet again whenever its layout asks to be redone: a part shown or hidden, a text
// changed. Sizing it makes no new request once the size is right, so it settles.
class SheetFollower final : public QObject {
public:
    explicit SheetFollower(QDialog *sheet) : QObject(sheet), m_sheet(sheet) { sheet->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_sheet && event->type() == QEvent::LayoutRequest && !m_fitting) {
            m_fitting = true;
            SheetHost::fit(m_sheet);
            m_fitting = false;
        }
        return false;
    }

private:
    QDialog *m_sheet;
    bool m_fitting = false;
};

// The room a sheet may take: its window and its screen, though never less than it needs.
QSize roomFor(const QDialog *sheet)
{
    QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen *screen = sheet->screen())
        room = screen->availableGeometry().size();
    if (const QWidget *window = sheet->parentWidget(); window && !window->size().isEmpty())
        room = room.boundedTo(window->size());
    return room.expandedTo(sheet->minimumSize());
}

// How much wider and taller the sheet's scroll areas would have to be to show all they hold
// (their own hint stops at a few dozen lines).
QSize scrolledSize(const QDialog *sheet)
{
    QSize missing(0, 0);
    for (const QScrollArea *area : sheet->findChildren<QScrollArea *>()) {
        const QWidget *content = area->widget();
        if (!content || !area->widgetResizable() || !area->isVisibleTo(sheet))
            continue;
        const QSize viewport = area->maximumViewportSize();
        const int height =
            content->hasHeightForWidth() ? content->heightForWidth(viewport.width()) : content->sizeHint().height();
        missing = missing.expandedTo({content->sizeHint().width() - viewport.width(), height - viewport.height()});
    }
    return missing;
}

// The sheet's children placed for its present size, shown or not yet.
void layOut(QDialog *sheet)
{
    if (QLayout *layout = sheet->layout()) {
        layout->activate();
        layout->setGeometry(sheet->contentsRect());
    }
}

} // namespace

void SheetHost::configure(QDialog *dialog, QWidget *asking, SheetModality modality)
{
    // Qt::Sheet rather than a plain dialog: the window manager places it over its window.
    dialog->setParent(windowOf(asking),
                      Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowModality(modality == SheetModality::application ? Qt::ApplicationModal : Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (asking && asking != dialog->parentWidget()) {
        // Parented to the window, the sheet would outlive the page that asked for it and whose
        // objects it serves: it goes with that page, quietly (its end is nobody's answer).
        QObject::connect(asking, &QObject::destroyed, dialog, [dialog] {
            dialog->hide();
            dialog->deleteLater();
        });
    }
}

void SheetHost::present(QDialog *dialog)
{
    // A sheet that gave itself a size (a flow whose pages share one frame) keeps it, within its
    // window; any other takes its content's size and follows it.
    if (dialog->testAttribute(Qt::WA_Resized)) {
        dialog->resize(dialog->size().boundedTo(roomFor(dialog)));
    } else {
        fit(dialog);
        new SheetFollower(dialog);
    }
    // open() would turn an application-modal sheet into a window-modal one.
    if (dialog->windowModality() == Qt::ApplicationModal)
        dialog->show();
    else
        dialog->open();
}

void SheetHost::fit(QDialog *dialog)
{
    const QSize room = roomFor(dialog);
    // A sheet without a layout keeps the size it has.
    const QSize hint = dialog->sizeHint().isValid() ? dialog->sizeHint() : dialog->size();
    // A long content scrolls or wraps inside the sheet rather than outgrowing its window.
    const auto widthWithin = [&](int wanted) {
        return std::clamp(wanted, dialog->minimumWidth(), std::min(dialog->maximumWidth(), room.width()));
    };
    const auto heightWithin = [&](int wanted) {
        return std::clamp(wanted, dialog->minimumHeight(), std::min(dialog->maximumHeight(), room.height()));
    };
    // Wrapped text is as tall as it needs at the width it is given, not at its hint's.
    const auto heightAt = [&](int width) {
        return heightWithin(dialog->hasHeightForWidth() ? dialog->heightForWidth(width) : hint.height());
    };
    const auto resizeTo = [dialog](int width, int height) {
        dialog->resize(width, height);
        layOut(dialog);
    };
    int width = widthWithin(std::max(hint.width(), readingWidth));
    int height = heightAt(width);
    resizeTo(width, height);
    if (const int missing = scrolledSize(dialog).width(); missing > 0) {
        width = widthWithin(width + missing);
        height = heightAt(width);
        resizeTo(width, height);
    }
    if (const int missing = scrolledSize(dialog).height(); missing > 0)
        resizeTo(width, heightWithin(height + missing));
}

QWidget *SheetHost::windowOf(QWidget *asking)
{
    return asking ? asking->window() : nullptr;
}

} // namespace Lumora
