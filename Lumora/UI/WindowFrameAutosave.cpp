#include "Lumora/UI/WindowFrameAutosave.h"

#include "Platform/Settings/Settings.h"

#include <QEvent>
#include <QGuiApplication>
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
    if (watched == &m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        save();
    return QObject::eventFilter(watched, event);
}

void WindowFrameAutosave::restore(QSize defaultSize)
{
    // Centred first; a frame saved before wins over the centring.
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, defaultSize,
                                             screen ? screen->availableGeometry() : QRect(QPoint(0, 0), defaultSize)));
    const QString saved = m_settings->value(m_key);
    if (!saved.isEmpty())
        m_window.restoreGeometry(QByteArray::fromBase64(saved.toLatin1()));
}

void WindowFrameAutosave::save()
{
    m_settings->setValue(m_key, QString::fromLatin1(m_window.saveGeometry().toBase64()));
}

} // namespace Lumora
