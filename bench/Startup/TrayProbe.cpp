// lumora-startup-tray-probe: the smallest Qt program with a tray icon (and, given --synthesis,
// a window), to check the start-up measurements against a known baseline.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.show();
    QWidget window;
    if (QApplication::arguments().contains(QStringLiteral("--synthesis"))) {
        window.resize(640, 400);
        window.show();
    }
    return QApplication::exec();
}
