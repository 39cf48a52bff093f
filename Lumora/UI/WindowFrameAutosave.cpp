#include "Lumora/UI/WindowFrameAutosave.h"

#include "Platform/Settings/Settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace Lumora {

WindowFrameAutosave::WindowFrameAutosave(QWidget &window, std::shared_ptr<Platform::Settings> settings,
                                         Platform::SettingsKey<QString> key, QSize defaultSize)
    : QObject(&window), m_window(window), m_settings(std::move(settings)), m_key(key)
{
    restore(defaultSize);
    m_window.installEventFilter(this);
}

bool WindowFrameAutosave::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show && !m_menuBarAdded)
        addMenuBar();
    if (watched == &m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        save();
    return QObject::eventFilter(watched, event);
}

void WindowFrameAutosave::addMenuBar()
{
    // The sizes a window is given are its content's; the menu bar, installed after the window is
    // made, comes on top of them rather than out of them. A saved frame already holds it.
    m_menuBarAdded = true;
    const auto *mainWindow = qobject_cast<const QMainWindow *>(&m_window);
    const QWidget *bar = mainWindow ? mainWindow->menuWidget() : nullptr;
    if (!bar && m_window.layout())
        bar = m_window.layout()->menuBar();
    const int height = bar ? bar->sizeHint().height() : 0;
    if (height <= 0)
        return;
    const QSize extra(0, height);
    m_window.setMinimumSize(m_window.minimumSize() + extra);
    if (m_window.maximumSize().height() < QWIDGETSIZE_MAX)
        m_window.setMaximumSize(m_window.maximumSize() + extra);
    if (!m_restoredSaved)
        m_window.resize(m_window.size() + extra);
}

void WindowFrameAutosave::restore(QSize defaultSize)
{
    // Centred first; a frame saved before wins over the centring.
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, defaultSize,
                                             screen ? screen->availableGeometry() : QRect(QPoint(0, 0), defaultSize)));
    const QString saved = m_settings->value(m_key);
    if (!saved.isEmpty())
        m_restoredSaved = m_window.restoreGeometry(QByteArray::fromBase64(saved.toLatin1()));
}

void WindowFrameAutosave::save()
{
    m_settings->setValue(m_key, QString::fromLatin1(m_window.saveGeometry().toBase64()));
}

} // namespace Lumora
