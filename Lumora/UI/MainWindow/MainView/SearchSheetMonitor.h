#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace Lumora {

// While installed, watches every event of the application for the open search sheet: Escape,
// or a click in any other window of the application, dismisses the sheet and goes no further;
// everything else, clicks inside the sheet and in its own popups and menus included, goes on.
class SearchSheetMonitor final : public QObject {
    Q_OBJECT

public:
    SearchSheetMonitor(QWidget *sheet, std::function<void()> dismiss, QObject *parent = nullptr);
    ~SearchSheetMonitor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_sheet;
    std::function<void()> m_dismiss;
};

} // namespace Lumora
