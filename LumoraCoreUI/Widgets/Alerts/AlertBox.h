#pragma once

#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetHost.h"

#include <QMessageBox>

class QSpacerItem;

namespace Lumora {

// The window of every alert, as the application draws it: the title in the headline font over
// its message, the application's icon (no tone) or the tone's symbol tinted in its colour token
// instead of the style's bitmaps, wide enough that a name or a short sentence keeps to one line,
// and its buttons as every button row has them, whatever the desktop: other actions on the left,
// then Cancel, the main (accepting) action on the right, prominent; one height, one gap. Modal over the window of the
// widget it serves, a child of that widget so that it goes with it, without minimise or maximise, deleted once closed.
class AlertBox : public QMessageBox {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 360;
    // The widest an alert grows to keep its title on one line; a longer title wraps.
    static constexpr int kMaximumWidth = 640;
    static constexpr int kIconSize = 48;

    // What the alert is about; it picks the symbol. icon() reports it as the box's icon.
    enum class Tone { none, information, warning, critical };
    // Where a button goes: the main action on the right, Cancel before it, a destructive action
    // before Cancel, other actions on the left.
    using Role = ButtonRow::Role;

    AlertBox(Tone tone, const QString &title, const QString &message, QWidget *host,
             SheetModality modality = SheetModality::window);

    void setTone(Tone tone);
    QPushButton *addAction(const QString &title, Role role);
    // Opens it with open(); an application-modal one is shown (open() would make it window-modal).
    void present();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyLook();
    void keepMinimumWidth();
    void keepTitleOnOneLine();

    QSpacerItem *m_strut = nullptr;
};

} // namespace Lumora
