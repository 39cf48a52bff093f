#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setOrganizationName(QStringLiteral("Lumora"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTextStream(stdout) << "Lumora " << LUMORA_VERSION << '\n';
    return 0;
}
