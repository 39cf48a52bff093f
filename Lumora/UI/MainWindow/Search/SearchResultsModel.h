#pragma once

#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"
#include "LumoraCoreUI/Widgets/Lists/KeyedListModel.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <optional>

namespace Lumora {

// One row of the results list: the result, what its row says, and whether it is shown redacted
// (a placeholder, or a previous result while a new search runs).
struct SearchResultRow {
    UISearchResponse file;
    SearchResultRowContent content;
    bool redacted = false;
};

// The rows of the search sheet, keyed by result id. Redacted rows are disabled. The list asks
// for more rows when its last row shows; the sheet says whether a page may follow and hears the
// request through nextPageWanted.
class SearchResultsModel final : public KeyedListModel<SearchResultRow, QString> {
    Q_OBJECT

public:
    enum Role { RedactedRole = Qt::UserRole + 1 };

    SearchResultsModel(const LumoraLocalizable &texts, QObject *parent);

    // The rows to show; `opensLocally` of each and the paused state give its content.
    void setResults(const QList<UISearchResponse> &results,
                    const std::function<bool(const UISearchResponse &)> &opensLocally,
                    std::optional<bool> isSynchroPaused, bool redacted);
    void setCanLoadNextPage(bool canLoad) { m_canLoadNextPage = canLoad; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

Q_SIGNALS:
    // The list asks for more rows, at the end of its rows, while a page may follow.
    void nextPageWanted();

protected:
    QString keyOf(const SearchResultRow &row) const override { return row.file.id; }
    bool isSameRow(const SearchResultRow &left, const SearchResultRow &right) const override;

private:
    LumoraLocalizable m_texts;
    bool m_canLoadNextPage = false;
};

} // namespace Lumora
