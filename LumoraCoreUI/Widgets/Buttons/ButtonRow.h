#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;

namespace Lumora {

// The one row of buttons that ends a sheet, an alert or a form: other actions on the left, then
// the destructive one, the cancelling one and the main action on the right, in the prominent
// style and the default button (Return). Its buttons have one height and one gap between them,
// whatever style draws each, and the keyboard visits them from left to right.
class ButtonRow : public QWidget {
    Q_OBJECT

public:
    enum class Role { main, cancel, destructive, other };

    explicit ButtonRow(QWidget *parent);

    // A button for the role, named `objectName` and announced by its title.
    QPushButton *addButton(const QString &title, const QString &objectName, Role role);
    // Places a button made elsewhere (a loading one, say), which the row takes; a main one is
    // drawn prominent.
    QPushButton *addButton(QPushButton *button, Role role);
    // The first button of the role, if any.
    QPushButton *button(Role role) const;

    // A button with the row's look for its role, for a row the row does not lay out (an alert's).
    static QPushButton *makeButton(const QString &title, Role role, QWidget *parent);
    // Gives a button the row's look for its role: its height, the prominent style for a main
    // one, the default for a main one and never for the others.
    static void fit(QPushButton *button, Role role);

private:
    void layOut();

    QHBoxLayout *m_layout;
    std::vector<std::pair<Role, QPushButton *>> m_buttons;
};

} // namespace Lumora
