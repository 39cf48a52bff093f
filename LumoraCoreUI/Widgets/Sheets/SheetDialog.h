#pragma once

#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace Lumora {

class LumoraLocalizable;

// A sheet with a toolbar under its content: Close ("buttonClose", Escape) and one main action,
// the default button (Return). Configured by the sheet host: window-modal over the window of
// the widget asking, deleted once closed.
class SheetDialog : public QDialog {
    Q_OBJECT

public:
    SheetDialog(const QString &objectName, QWidget *asking, SheetModality modality = SheetModality::window);

    QPushButton *closeButton() const { return m_close; }
    QPushButton *mainButton() const { return m_main; }

    // Closes the sheet as Close does.
    void dismiss();

    // A main action's button named after its title's key, as the toolbar draws it.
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
