#pragma once

#include <QLineEdit>

#include <functional>

namespace Lumora {

// The name field of the row where a new folder is named. Return commits what is typed (even
// nothing) and Escape cancels. Focus moving elsewhere in the window commits a name or cancels an
// empty one; the window losing the focus cancels; a popup of the field (its menu) changes
// nothing. Only the first outcome counts.
class RemoteFolderEditCell : public QLineEdit {
    Q_OBJECT

public:
    RemoteFolderEditCell(std::function<void(const QString &)> onCommit, std::function<void()> onCancel,
                         QWidget *parent);

    bool isFinished() const { return m_finished; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void commit();
    void cancel();

    std::function<void(const QString &)> m_onCommit;
    std::function<void()> m_onCancel;
    bool m_finished = false;
};

} // namespace Lumora
