#include "LumoraResources/Assets/Appearance.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryRenderer.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

// lumora-gallery <folder>: renders every entry, light and dark, into <folder>.
// lumora-gallery --list: prints the names of the files it would write.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: lumora-gallery <folder> | --list\n";
        return 2;
    }
    const auto registry = Gallery::allGalleryEntries();
    if (arguments.at(1) == QLatin1String("--list")) {
        for (const auto &entry : registry.entries())
            out << entry.fileName(false) << '\n' << entry.fileName(true) << '\n';
        return 0;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }
    int failures = 0;
    for (const auto &entry : registry.entries()) {
        for (const bool dark : {false, true}) {
            const QImage image =
                Gallery::renderEntry(entry, dark ? Lumora::Appearance::dark : Lumora::Appearance::light);
            const QString path = folder.filePath(entry.fileName(dark));
            if (image.isNull() || !image.save(path, "PNG")) {
                err << "failed: " << path << '\n';
                ++failures;
                continue;
            }
            out << path << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}
