#pragma once

#include "Platform/Settings/SettingsKey.h"

#include <QObject>
#include <QSize>

#include <memory>

class QWidget;

namespace Platform {
class Settings;
}

namespace Lumora {

// Keeps a top-level window's frame under one key of the settings table, as a window's autosave
// name does: the window starts centred at its default size, a frame saved before wins, and the
// frame is saved each time the window hides or closes. The default and the window's minimum and
// maximum sizes are its content's: when it first shows, the menu bar installed on it is added to
// them. A child of the window.
class WindowFrameAutosave final : public QObject {
    Q_OBJECT

public:
    WindowFrameAutosave(QWidget &window, std::shared_ptr<Platform::Settings> settings,
                        Platform::SettingsKey<QString> key, QSize defaultSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore(QSize defaultSize);
    void save();
    void addMenuBar();

    QWidget &m_window;
    std::shared_ptr<Platform::Settings> m_settings;
    Platform::SettingsKey<QString> m_key;
    bool m_restoredSaved = false;
    bool m_menuBarAdded = false;
};

} // namespace Lumora
