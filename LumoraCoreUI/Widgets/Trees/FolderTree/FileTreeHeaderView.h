#pragma once

#include <QHeaderView>

namespace Lumora {

// The folder outline's header: the tri-state box, or a spinner while the state is pending,
// centred over the checkbox column. A click on the box is reported; the spinner takes none.
class FileTreeHeaderView final : public QHeaderView {
    Q_OBJECT
public:
    explicit FileTreeHeaderView(QWidget *parent);

    void setCheckboxColumnIndex(int column);
    int checkboxColumnIndex() const { return m_checkboxColumnIndex; }

    // A new header shows an unchecked box.
    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state);
    bool isCheckboxLoading() const { return m_loading; }
    void setCheckboxLoading(bool loading);
    void setSpinnerPhase(qreal phase);

    // Where the box (or spinner) is drawn, in the header's coordinates.
    QRect checkboxRect() const;

Q_SIGNALS:
    void checkboxClicked();

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_checkboxColumnIndex = 0;
    Qt::CheckState m_checkState = Qt::Unchecked;
    bool m_loading = false;
    qreal m_phase = 0;
};

} // namespace Lumora
