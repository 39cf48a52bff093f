#pragma once

#include <QPointer>
#include <QWidgetAction>

class QSplitter;
class QSplitterHandle;

namespace Lumora {

// A blank toolbar item that ends where a split view's divider is, so that the items after it
// line up with the content column. It follows the divider when it is dragged and when the
// split view is resized.
class TrackingSeparatorToolbarItem final : public QWidgetAction {
    Q_OBJECT

public:
    // `dividerIndex` counts the dividers between panes from 0 (the first one is between the
    // sidebar and the content).
    TrackingSeparatorToolbarItem(const QString &identifier, QSplitter *splitView, int dividerIndex,
                                 QObject *parent = nullptr);

    QSplitter *splitView() const;
    int dividerIndex() const { return m_dividerIndex; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSplitterHandle *handle() const;
    void watchHandle();
    void track();

    QPointer<QSplitter> m_splitView;
    int m_dividerIndex;
    QPointer<QWidget> m_spacer;
    QPointer<QSplitterHandle> m_handle;
};

} // namespace Lumora
