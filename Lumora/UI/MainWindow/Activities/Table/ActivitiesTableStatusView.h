#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QStyledItemDelegate>

#include <memory>

namespace Lumora {

class LocalizedTextLookup;
class ProgressIndicatorView;

// The Status column: where the change came from, then whether the item is synchronised, in
// error or on its way (the progress ring when the transfer says how far it is), and the options
// button at the trailing edge when the row has a menu. Each glyph's hint is its tooltip.
class ActivitiesTableStatusView final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;
    static constexpr int kButtonSide = 16;

    ActivitiesTableStatusView(std::shared_ptr<const LocalizedTextLookup> lookup, QObject *parent);

    static QRect directionRect(const QRect &cell);
    static QRect stateRect(const QRect &cell);
    static QRect optionButtonRect(const QRect &cell);

    ProgressIndicatorView *progressIndicator() const { return m_progress; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    ProgressIndicatorView *m_progress;
};

} // namespace Lumora
