/*
 * Gives one bar segment its tooltip and accessible name, both from the same explanation, and
 * paints nothing itself.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBlockItemView.h"

namespace Lumora {

StorageBlockItemView::StorageBlockItemView(const StorageItem &item, const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_item(item)
{
    // Set only here: the bar reuses a child only for an item with the same id.
    setObjectName(QStringLiteral("StorageBlockItemView_") + item.id());
    setItem(item, texts);
}

void StorageBlockItemView::setItem(const StorageItem &item, const LumoraLocalizable &texts)
{
    m_item = item;
    const QString explanation = item.helpfulExplanation(texts);
    setToolTip(explanation);
    setAccessibleName(explanation);
}

} // namespace Lumora
