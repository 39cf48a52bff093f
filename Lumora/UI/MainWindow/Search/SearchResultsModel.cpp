/*
 * Turns search results into list rows and answers the view's questions about them. setResults
 * builds the complete new set of rows and hands it to the keyed base through setRows; data and
 * flags then read from those rows. Paging runs the other way: the view calls canFetchMore and
 * fetchMore, which only emits a signal, so further rows come in later through another setResults
 * call.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

namespace Lumora {

SearchResultsModel::SearchResultsModel(const LumoraLocalizable &texts, QObject *parent)
    : KeyedListModel(parent), m_texts(texts)
{
}

void SearchResultsModel::setResults(const QList<UISearchResponse> &results,
                                    const std::function<bool(const UISearchResponse &)> &opensLocally,
                                    std::optional<bool> isSynchroPaused, bool redacted)
{
    QList<SearchResultRow> rows;
    rows.reserve(results.size());
    const QLocale locale;
    for (const UISearchResponse &file : results)
        rows.append({file,
                     SearchResultRowContent::make(
                         file, opensLocally(file), isSynchroPaused, m_texts, locale,
                         [&locale](qint64 size) { return SearchResultRowContent::fileSizeText(size, locale); }),
                     redacted});
    setRows(std::move(rows));
}

// The id is not compared here: keyOf supplies it as the row's key. A field that rows newly show
// has to join this list, or two rows that differ only in it count as the same.
bool SearchResultsModel::isSameRow(const SearchResultRow &left, const SearchResultRow &right) const
{
    const UISearchResponse &a = left.file;
    const UISearchResponse &b = right.file;
    return a.name == b.name && a.type == b.type && a.path == b.path && a.modifiedDate == b.modifiedDate &&
           a.size == b.size && a.isAvailableLocally == b.isAvailableLocally && a.isHydrated == b.isHydrated &&
           left.content.subtitle == right.content.subtitle &&
           left.content.showsBrowserArrow == right.content.showsBrowserArrow &&
           left.content.tooltip == right.content.tooltip && left.redacted == right.redacted;
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    // The list is flat, so an index with a parent is refused along with one of another model or
    // out of range; row() below can rely on the number.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchResultRow &shown = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shown.file.name;
    case Qt::ToolTipRole:
        // Redacted rows get no tooltip: their content is a placeholder's or answers the previous
        // query.
        return shown.redacted || shown.content.tooltip.isEmpty() ? QVariant()
                                                                 : QVariant(plainToolTip(shown.content.tooltip));
    case Qt::AccessibleDescriptionRole:
        return shown.content.accessibilityHint;
    case RedactedRole:
        return shown.redacted;
    default:
        return {};
    }
}

Qt::ItemFlags SearchResultsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    // Without the enabled and selectable flags the view cannot make a redacted row its selection.
    if (row(index.row()).redacted)
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool SearchResultsModel::canFetchMore(const QModelIndex &parent) const
{
    // Placeholders and previous results shown while searching never page.
    return !parent.isValid() && m_canLoadNextPage && !rows().isEmpty() && !rows().constLast().redacted;
}

void SearchResultsModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        Q_EMIT nextPageWanted();
}

} // namespace Lumora
