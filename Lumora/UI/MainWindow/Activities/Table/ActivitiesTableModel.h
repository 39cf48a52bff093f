#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"
#include "LumoraCoreUI/Utils/Formatter/FriendlyRelativeFormatStyle.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedTableModel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <memory>
#include <vector>

namespace Lumora {

class LocalizedTextLookup;

// A row of the activity table: where its context lies in the list the table was last given.
// The table keeps that list, so rows point into it instead of copying contexts.
struct ActivityRowRef {
    const UISynchroNodeContext *context = nullptr;
};

// The activity table's rows: the delivered contexts, in-progress items first and then newest
// first, each refresh announced row by row (matched by activity id). Every cell gives its text
// as plain display data; the delegates draw the rest from the context.
class ActivitiesTableModel final : public KeyedTableModel<ActivityRowRef, qint32> {
    Q_OBJECT

public:
    enum Column { nameColumn, folderColumn, sizeColumn, statusColumn };
    enum Role { DetailRole = Qt::UserRole + 1 };

    ActivitiesTableModel(std::shared_ptr<const LocalizedTextLookup> lookup, FriendlyRelativeFormatStyle dates,
                         QObject *parent);

    // Takes the rows as the pane delivers them and shows them in display order.
    void setContexts(QList<UISynchroNodeContext> contexts);
    const UISynchroNodeContext &contextAt(int row) const { return *this->row(row).context; }

    // The indices of contexts in display order: syncing items first, then later dates first;
    // items alike in both keep their delivered order.
    static std::vector<int> displayOrder(const QList<UISynchroNodeContext> &contexts);
    // The line under the name: "Synchronization" while syncing, else the instruction's label
    // and when it happened, else nothing.
    static QString detailLine(const UISynchroNode &node, const LumoraLocalizable &texts,
                              const FriendlyRelativeFormatStyle &dates);
    static QString nameText(const UISynchroNodeContext &context);
    // The folder's name; the synchronisation folder's own for an item at its root.
    static QString folderText(const UISynchroNodeContext &context);

    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    qint32 keyOf(const ActivityRowRef &row) const override { return row.context->id(); }
    bool isSameRow(const ActivityRowRef &left, const ActivityRowRef &right) const override
    {
        return *left.context == *right.context;
    }
    QVariant cellData(const ActivityRowRef &row, int column, int role) const override;

private:
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    FriendlyRelativeFormatStyle m_dates;
    // The list the rows point into; replaced only after the new rows are in.
    QList<UISynchroNodeContext> m_contexts;
};

} // namespace Lumora
