#pragma once

#include <QStyledItemDelegate>

#include <optional>

namespace Lumora {

// The size column: "-" until a size is known, else the size as every byte count is shown.
class FileTreeSizeDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FileTreeSizeDelegate(QObject *parent);

    static QString text(std::optional<qint64> size, const QLocale &locale);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Lumora
