/*
 * Connects the results list to the shared row painter. paint() takes the row from the model,
 * derives highlight and appearance, and passes on a rectangle narrowed at both sides; sizeHint()
 * adds the same margins to the painter's size, so the two must change together.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultDelegate.h"

#include "Lumora/UI/MainWindow/Search/SearchResultRowPainter.h"
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QWidget>

namespace Lumora {

SearchResultDelegate::SearchResultDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

namespace {

// The list is drawn transparent over its sheet, so its own window colour says nothing: the
// appearance is read off the window it shows in.
Appearance appearanceOf(const QStyleOptionViewItem &option)
{
    return PaletteAppearanceProvider::appearanceOf(option.widget ? option.widget->window()->palette() : option.palette);
}

} // namespace

void SearchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SearchResultsModel *>(index.model());
    // Rows come from the concrete model rather than through data roles, so an index of any other
    // model, a proxy included, paints nothing.
    if (!model)
        return;
    const SearchResultRow &row = model->row(index.row());
    const bool highlighted =
        option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_Selected);
    SearchResultRowPainter::paint(*painter, option.rect.adjusted(horizontalPadding, 0, -horizontalPadding, 0),
                                  {row.file, row.content, highlighted, row.redacted}, appearanceOf(option));
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The painter's width of 360 becomes 376 with 8 on each side; the height is passed on
    // unchanged.
    const QSize row = SearchResultRowPainter::sizeHint();
    return {row.width() + 2 * horizontalPadding, row.height()};
}

} // namespace Lumora
