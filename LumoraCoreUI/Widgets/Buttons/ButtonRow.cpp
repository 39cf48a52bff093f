/*
 * Keeps buttons sorted by role and rebuilds the whole layout at each addition, so callers may add
 * them in any order. Both ways of adding end in the same path: fit the button to its role, record
 * it, lay out the row. The static functions apply the same look without needing a row.
 */
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"

#include "LumoraCoreUI/Tokens/AppControlSize.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace Lumora {

namespace {
// From left to right.
int placeOf(ButtonRow::Role role)
{
    switch (role) {
    case ButtonRow::Role::other:
        return 0;
    case ButtonRow::Role::destructive:
        return 1;
    case ButtonRow::Role::cancel:
        return 2;
    case ButtonRow::Role::main:
        break;
    }
    // The main role leaves the switch to land here, the rightmost place.
    return 3;
}
} // namespace

ButtonRow::ButtonRow(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("ButtonRow"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(AppControlSize::buttonSpacing);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QPushButton *ButtonRow::addButton(const QString &title, const QString &objectName, Role role)
{
    QPushButton *button = makeButton(title, role, this);
    button->setObjectName(objectName);
    // The button is fitted a second time on this path; fitting only sets fixed values, so
    // repeating it changes nothing.
    return addButton(button, role);
}

QPushButton *ButtonRow::addButton(QPushButton *button, Role role)
{
    button->setParent(this);
    fit(button, role);
    m_buttons.emplace_back(role, button);
    layOut();
    return button;
}

QPushButton *ButtonRow::button(Role role) const
{
    // The list is sorted stably, so among buttons of one role this finds the one added first.
    const auto found = std::ranges::find(m_buttons, role, &std::pair<Role, QPushButton *>::first);
    return found == m_buttons.end() ? nullptr : found->second;
}

QPushButton *ButtonRow::makeButton(const QString &title, Role role, QWidget *parent)
{
    QPushButton *button =
        role == Role::main ? new BorderedProminentButton(title, parent) : new QPushButton(title, parent);
    button->setAccessibleName(title);
    fit(button, role);
    return button;
}

void ButtonRow::fit(QPushButton *button, Role role)
{
    button->setFixedHeight(AppControlSize::buttonHeight);
    if (role == Role::main) {
        if (auto *loading = qobject_cast<LoadingButton *>(button))
            loading->makeProminent();
        // A main button must be one of these two types; a plain one stops a debug build here.
        Q_ASSERT(qobject_cast<BorderedProminentButton *>(button) || qobject_cast<LoadingButton *>(button));
    }
    // Return answers the main action wherever the focus is; Space presses the focused button.
    button->setAutoDefault(false);
    button->setDefault(role == Role::main);
}

void ButtonRow::layOut()
{
    // The items only: the buttons stay.
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item;
    // Stable, so buttons of one role keep the order they were added in: main, cancel, other
    // becomes other, cancel, main.
    std::ranges::stable_sort(m_buttons, {}, [](const auto &entry) { return placeOf(entry.first); });
    bool stretched = false;
    QWidget *previous = nullptr;
    for (const auto &[role, button] : m_buttons) {
        // The stretch goes in once, before the first button that is not an other action, and
        // pushes the rest to the right edge. With only other actions it follows them, after the
        // loop, and holds them left.
        if (!stretched && role != Role::other) {
            m_layout->addStretch(1);
            stretched = true;
        }
        m_layout->addWidget(button, 0, Qt::AlignVCenter);
        // Chained pair by pair in sorted order, since the order of creation may differ.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (!stretched)
        m_layout->addStretch(1);
}

} // namespace Lumora
