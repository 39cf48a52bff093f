#pragma once

#include <QObject>

#include <memory>

class QMainWindow;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// Owns the main window and decides which full-window screen it shows.
class MainWindowController final : public QObject {
    Q_OBJECT

public:
    MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent);
    ~MainWindowController() override;

    QMainWindow *window() const { return m_window.get(); }
    void showWindow();

private:
    QuorvantixDI::SimpleResolvable &m_container;
    std::unique_ptr<QMainWindow> m_window;
};

} // namespace Lumora
