#pragma once

#include "LumoraCoreUI/Widgets/Navigation/SplitView/ToolbarDelegate.h"
#include "Platform/Settings/SettingsKey.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QSplitter;

namespace Platform {
class Settings;
}

namespace Lumora {

class Toolbar;

// A window's frame: a split view of [sidebar, content] and the window toolbar it owns. The
// toolbar is set up and installed in the window (a QMainWindow) each time the controller is
// shown; shown outside a main window, it waits for the next show. Subclasses add the two panes
// themselves, then change the content only through switchContentViewController(); one that
// needs more toolbar items extends the three ToolbarDelegate operations base-first.
class SplitViewController : public QWidget, public ToolbarDelegate {
    Q_OBJECT

public:
    explicit SplitViewController(QWidget *parent = nullptr);
    ~SplitViewController() override;

    QSplitter *splitView() const { return m_splitView; }
    Toolbar *toolbar() const;
    QWidget *currentContentViewController() const { return m_currentContentViewController; }

    // Puts `destination` in the content pane (index 1) in place of the page there, which is
    // deleted once control returns to the event loop. Needs both panes.
    void switchContentViewController(QWidget *destination);

    // Keeps the split under one key of the settings table, as a split view's autosave name does:
    // a split saved before is restored now, and the split is saved each time the divider moves.
    void setAutosave(std::shared_ptr<Platform::Settings> settings, Platform::SettingsKey<QString> key);

    QStringList toolbarAllowedItemIdentifiers(const Toolbar &toolbar) const override;
    QStringList toolbarDefaultItemIdentifiers(const Toolbar &toolbar) const override;
    std::unique_ptr<QAction> toolbarItem(const Toolbar &toolbar, const QString &identifier,
                                         bool willBeInserted) override;

protected:
    void setCurrentContentViewController(QWidget *controller) { m_currentContentViewController = controller; }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpToolbar();

    QSplitter *m_splitView;
    // Installed, the toolbar is the window's child: whichever of the two goes first deletes it.
    QPointer<Toolbar> m_toolbar;
    QPointer<QWidget> m_currentContentViewController;
};

} // namespace Lumora
