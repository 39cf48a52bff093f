#pragma once

#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowActions.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>
#include <QTableView>

#include <memory>

class QMenu;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ActivitiesTableModel;
class ActivitiesTableStatusView;
class LocalizedTextLookup;

// The activity table: Name, Folder, Size and Status of the rows the pane gives it, in-progress
// first then newest first. No selection, no sorting, no context menu; rows have one fixed
// height so a long list scrolls at the same cost as a short one. The Folder link and the
// options button act on a click; from the keyboard, Enter on the current row's Folder opens it
// and Enter, Space or the Menu key on its Status opens the options menu.
class ActivitiesTable : public QTableView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 44;

    ActivitiesTable(QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~ActivitiesTable() override;

    // A refresh: the rows change in place, and the scroll position stays.
    void setContexts(QList<UISynchroNodeContext> contexts);
    ActivitiesTableModel *activities() const { return m_model; }
    ActivitiesTableStatusView *statusDelegate() const { return m_status; }

    // Opens the row's options menu below its button; nothing for a row without one.
    void openOptionsMenu(int row);
    // The row's options menu, not shown yet (null for a row without one); it deletes itself
    // when closed.
    QMenu *makeOptionsMenu(int row);
    // The options menu shown now, if any.
    QMenu *optionsMenu() const;
    void openFolder(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    ActivityRowActions m_actions;
    ActivitiesTableModel *m_model;
    ActivitiesTableStatusView *m_status;
    QPointer<QMenu> m_menu;
};

} // namespace Lumora
