#pragma once

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <source_location>

namespace Platform {

// The end of the fatal message of a call made off the GUI thread.
inline constexpr char kOffGuiThreadMessage[] = "called off the GUI thread";

// True on the application object's thread. Also true while there is no application (objects
// built before it, tools and fuzzers without one): there is no GUI thread to compare with then.
inline bool isGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// State that only the GUI thread touches carries no lock; this stops a caller on another thread
// in debug builds (the sanitizer build is one) and compiles to nothing elsewhere.
inline void assertGuiThread([[maybe_unused]] std::source_location where = std::source_location::current())
{
#ifndef QT_NO_DEBUG
    if (!isGuiThread())
        qFatal("%s:%u: %s %s", where.file_name(), unsigned(where.line()), where.function_name(), kOffGuiThreadMessage);
#endif
}

} // namespace Platform
