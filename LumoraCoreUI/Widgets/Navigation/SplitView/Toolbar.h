#pragma once

#include <QPointer>
#include <QToolBar>

#include <memory>

class QMainWindow;

namespace Lumora {

class ToolbarDelegate;

// A window toolbar whose items are made by its delegate and found by identifier (each item's
// object name). Its own identifier is a fresh UUID, so no two toolbars share a configuration
// and none is remembered between windows or launches.
class Toolbar final : public QToolBar {
    Q_OBJECT

public:
    explicit Toolbar(QWidget *parent = nullptr);

    QString identifier() const { return objectName(); }

    ToolbarDelegate *delegate() const { return m_delegate; }
    // The first delegate also fills the toolbar with its default items.
    void setDelegate(ToolbarDelegate *delegate);
    // Fixed in place, no context menu, icons only, one height: nothing the user could rearrange
    // or hide, nothing that moves with the items shown.
    void lockConfiguration();

    // The index of the first item with `identifier`, or -1.
    int indexOfItem(const QString &identifier) const;
    QAction *item(const QString &identifier) const;
    // Asks the delegate for a new item and puts it at `index` (at the end when past it); an
    // identifier the delegate makes nothing for changes nothing.
    void insertItem(const QString &identifier, int index);
    void removeItem(int index);

    // Makes this the window's toolbar, taking out the one another screen installed before.
    void installIn(QMainWindow &window);
    // The toolbar installed in `window`, if any.
    static Toolbar *installedIn(const QWidget *window);

private:
    std::unique_ptr<QAction> makeItem(const QString &identifier);

    ToolbarDelegate *m_delegate = nullptr;
    bool m_hasDefaultItems = false;
    QPointer<QMainWindow> m_window;
};

} // namespace Lumora
