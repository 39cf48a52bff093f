// lumora-soak-probe: the application, unchanged, with a watch on its event loop. Every turn (from
// the first event delivered after the loop woke up to its next wait) is timed; the longest one
// since the last report is written, with the time, to the file named by LUMORA_SOAK_TURNS every
// LUMORA_SOAK_REPORT_MS milliseconds (default 60000). measure.sh reads it; nothing else in the
// program changes.
#include "Lumora/LumoraApp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdlib>

namespace {

class TurnWatch : public QObject {
public:
    TurnWatch(const QString &path, int reportMs) : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        m_clock.start();
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        // The dispatchers wake up before they deliver timers and socket notifications, and say so
        // at different points: the first event seen by the application after a wait starts a turn.
        QCoreApplication::instance()->installEventFilter(this);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_turnStart >= 0)
                m_longest = std::max(m_longest, m_clock.nsecsElapsed() - m_turnStart);
            m_turnStart = -1;
        });
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { report(); });
        timer->start(reportMs);
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (m_turnStart < 0)
            m_turnStart = m_clock.nsecsElapsed();
        return false;
    }

private:
    void report()
    {
        m_file.write(QByteArray::number(m_clock.elapsed()) + ' ' + QByteArray::number(double(m_longest) / 1e6, 'f', 3) +
                     '\n');
        m_file.flush();
        m_longest = 0;
    }

    QFile m_file;
    QElapsedTimer m_clock;
    qint64 m_turnStart = -1;
    qint64 m_longest = 0;
};

void installTurnWatch()
{
    const QByteArray path = qgetenv("LUMORA_SOAK_TURNS");
    if (path.isEmpty())
        return;
    const int reportMs = qEnvironmentVariableIntValue("LUMORA_SOAK_REPORT_MS");
    // Parented to the application, so it goes before the event dispatcher it watches.
    auto *watch = new TurnWatch(QString::fromLocal8Bit(path), reportMs > 0 ? reportMs : 60000);
    watch->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTurnWatch)

int main(int argc, char *argv[])
{
    return Lumora::LumoraApp::main(argc, argv);
}
