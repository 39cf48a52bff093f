#pragma once

#include <QStyledItemDelegate>

namespace Lumora {

// A one-line cell of the activity table in the tertiary colour: the Size column, and the Folder
// column's link (underlined; the table opens it).
class ActivityTextDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Style { plain, link };

    ActivityTextDelegate(Style style, QObject *parent);

    // Where the cell's text is drawn, so a click on the link can be told from one beside it.
    static QRect textRect(const QRect &cell, const QFont &font, const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Style m_style;
};

} // namespace Lumora
