/*
 * Turns the contexts the pane delivers into table rows and answers what each cell says. A refresh
 * goes through setContexts, which sorts indices, builds rows that point into the new list and
 * hands them to the base model; that compares them with the old ones by keyOf and isSameRow. Data
 * requests then reach cellData, which picks a text by role and column from the static helpers.
 * Since rows only borrow from m_contexts, rows and list have to be replaced in that order.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowStatus.h"
#include "Lumora/UI/MainWindow/Activities/Table/ProgressIndicatorView.h"
#include "LumoraCoreUI/Utils/Formatter/FormatStyle.h"
#include "Platform/Paths/FileUrl.h"

#include <algorithm>
#include <numeric>

namespace Lumora {

namespace {

// Must keep the order of the Column enum, since cellData chooses a text by column number.
QList<KeyedTableColumn> activityColumns(const LumoraLocalizable &texts)
{
    return {{texts.labelName()}, {texts.labelFolder()}, {texts.labelSize()}, {texts.labelStatus()}};
}

bool isSyncingNode(const UISynchroNode &node)
{
    return node.status == UISynchroFileStatus::syncing;
}

} // namespace

// The base is built before the members, so it reads lookup while the parameter still holds it.
// After the move, m_texts has to read through m_lookup, which is declared first.
ActivitiesTableModel::ActivitiesTableModel(std::shared_ptr<const LocalizedTextLookup> lookup,
                                           FriendlyRelativeFormatStyle dates, QObject *parent)
    : KeyedTableModel(activityColumns(LumoraLocalizable(*lookup)), parent), m_lookup(std::move(lookup)),
      m_texts(*m_lookup), m_dates(std::move(dates))
{
}

std::vector<int> ActivitiesTableModel::displayOrder(const QList<UISynchroNodeContext> &contexts)
{
    std::vector<int> order(static_cast<std::size_t>(contexts.size()));
    std::iota(order.begin(), order.end(), 0);
    // Only indices are sorted, so no context moves. Delivered as done at 10:00, syncing at 9:00,
    // done at 11:00, the order becomes 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&contexts](int left, int right) {
        const UISynchroNode &a = contexts.at(left).node;
        const UISynchroNode &b = contexts.at(right).node;
        const bool aSyncing = isSyncingNode(a);
        if (aSyncing != isSyncingNode(b))
            return aSyncing;
        return a.syncDate > b.syncDate;
    });
    return order;
}

void ActivitiesTableModel::setContexts(QList<UISynchroNodeContext> contexts)
{
    const std::vector<int> order = displayOrder(contexts);
    QList<ActivityRowRef> rows;
    rows.reserve(contexts.size());
    // Read through a const list: a shared list must not detach, or the pointers would move.
    const QList<UISynchroNodeContext> &held = contexts;
    for (const int index : order)
        rows.append({&held.at(index)});
    // The old rows still point into the old list while the new ones are compared with them.
    setRows(std::move(rows));
    // Moving the list hands over its storage without moving elements, so the pointers just given
    // to setRows stay valid.
    m_contexts = std::move(contexts);
}

QString ActivitiesTableModel::nameText(const UISynchroNodeContext &context)
{
    return FormatStyle::node().format(context.node.relevantPath());
}

QString ActivitiesTableModel::folderText(const UISynchroNodeContext &context)
{
    return FormatStyle::node(Platform::FileUrl::lastPathComponent(context.synchro.localPath))
        .format(context.node.parentFolder());
}

QString ActivitiesTableModel::detailLine(const UISynchroNode &node, const LumoraLocalizable &texts,
                                         const FriendlyRelativeFormatStyle &dates)
{
    // Tested before the instruction, so a row in transfer shows no date even when it has one.
    if (isSyncingNode(node))
        return texts.labelSynchronisation();
    if (!node.instruction)
        return {};
    return node.instruction->label(texts) + u' ' + dates.format(node.syncDate, texts);
}

Qt::ItemFlags ActivitiesTableModel::flags(const QModelIndex &index) const
{
    // Rows are not selectable: the keyboard still moves the current cell.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant ActivitiesTableModel::cellData(const ActivityRowRef &row, int column, int role) const
{
    const UISynchroNodeContext &context = *row.context;
    if (role == DetailRole)
        return column == nameColumn ? detailLine(context.node, m_texts, m_dates) : QVariant();
    // Screen readers get the same words as the display role; other roles, such as fonts, get an
    // invalid value.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    // Names and folders are the engine's: a tool tip shows them as they are.
    const auto shown = [role](const QString &text) { return role == Qt::ToolTipRole ? plainToolTip(text) : text; };
    switch (column) {
    case nameColumn:
        return shown(nameText(context));
    case folderColumn:
        return shown(folderText(context));
    case sizeColumn:
        return FormatStyle::byteCount().format(context.node.size);
    case statusColumn: {
        const ActivityRowStatus status(context.node);
        // ActivitiesTableStatusView::helpEvent chooses a hint for the glyph under the pointer,
        // which one text for the whole cell could not do.
        if (role == Qt::ToolTipRole)
            return {};
        if (status.progress())
            return ProgressIndicatorView::tooltip(*status.progress());
        return StateIndicator::of(status.state(), m_texts).hint;
    }
    default:
        return {};
    }
}

} // namespace Lumora
