#pragma once

#include <QStyledItemDelegate>

namespace Lumora {

class FileTreeItem;

// The name column: the folder icon (or the file type's tinted icon) and the name, elided in
// the middle; a disabled row at half opacity. A placeholder row shimmers instead: a bright band
// sweeping left to right over a rounded bar, once every 1.2 s, driven by the outline's clock.
class FileTreeNameDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kShimmerPeriodMs = 1200;

    explicit FileTreeNameDelegate(QObject *parent);

    // The icon a row shows, in the given palette's appearance.
    static QIcon icon(const FileTreeItem &item, const QPalette &palette);
    // The gradient's colours in that appearance: quaternary, tertiary, quaternary.
    static std::array<QColor, 3> shimmerColors(const QPalette &palette);
    // A placeholder row's bar with its band at the given phase (0.5: the band in the middle).
    static void paintShimmer(QPainter &painter, const QStyleOptionViewItem &option, qreal phase);

    // Where the sweep is, in [0, 1).
    void setShimmerPhase(qreal phase) { m_shimmerPhase = phase; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    qreal m_shimmerPhase = 0;
};

} // namespace Lumora
