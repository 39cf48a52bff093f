#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace Lumora {

class LumoraLocalizable;

// A sheet of the errors list: window-modal over the page, deleted once closed, without minimise
// or maximise buttons. Its toolbar holds Close ("buttonClose", Escape) and the sheet's one main
// action, the default button (Return).
class ErrorSheetDialog : public QDialog {
    Q_OBJECT

public:
    ErrorSheetDialog(const QString &objectName, QWidget *parent);

    QPushButton *closeButton() const { return m_close; }
    QPushButton *mainButton() const { return m_main; }

    // Closes the sheet as Close does.
    void dismiss();

    // A main action's button named after its title's key, in the prominent style.
    static QPushButton *mainActionButton(const QString &title, const QString &objectName, QWidget *parent);

protected:
    // The toolbar under the content: Close, then the main button (made by the sheet; it takes
    // the button).
    void addToolbar(QBoxLayout *column, const LumoraLocalizable &texts, QPushButton *mainButton);

private:
    QPushButton *m_close = nullptr;
    QPushButton *m_main = nullptr;
};

} // namespace Lumora
