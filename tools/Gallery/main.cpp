/*
 * A command-line tool that renders the gallery's entries to PNG files, lists their names, or hands
 * written pictures over to be checked or made into references. main prepares the environment,
 * makes the application, sets its style and then picks one mode by the number of arguments and the
 * first of them. The exit code is 0 for success, 1 for a failed run and 2 for wrong usage.
 */
#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraResources/Assets/Appearance.h"
#include "support/AppearancePalette.h"
#include "tools/Gallery/GalleryCheck.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryRenderer.h"
#include "tools/Gallery/PinnedFonts.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

int renderGallery(const QDir &folder, QTextStream &out, QTextStream &err)
{
    // Creates the folder itself, with any missing parents; one that already exists is fine.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }
    // A picture that fails is counted and passed over, so one run still writes the others and
    // names each failed path.
    int failures = 0;
    const auto registry = Gallery::allGalleryEntries();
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
        if (entry.underDesktopPalette) {
            const QImage image = Gallery::renderEntry(entry, LumoraTest::desktopDarkPalette());
            const QString path = folder.filePath(entry.desktopDarkFileName());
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

} // namespace

// lumora-gallery <folder>: renders every entry, light and dark, into <folder>.
// lumora-gallery --list: prints the names of the files it would write.
// lumora-gallery --check <folder> <references>: prints the faults of the pictures in <folder>.
// lumora-gallery --reference <picture> <reference>: writes the small reference of a picture.
int main(int argc, char *argv[])
{
    // A platform the caller has set is kept. This has to come before the application object, which
    // loads the platform plugin as it is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Gallery::pinFonts();
    QApplication application(argc, argv);
    // The application's own style, as the program it pictures sets it up.
    Lumora::setUpApplicationStyle();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QApplication::arguments();
    // Tested before the folder mode, which also takes one argument and would render into a folder
    // named --list.
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--list")) {
        const auto registry = Gallery::allGalleryEntries();
        for (const auto &entry : registry.entries()) {
            // The names and their order match what renderGallery writes: light, dark, then the
            // desktop palette's where the entry has one.
            out << entry.fileName(false) << '\n' << entry.fileName(true) << '\n';
            if (entry.underDesktopPalette)
                out << entry.desktopDarkFileName() << '\n';
        }
        return 0;
    }
    if (arguments.size() == 2) {
        // Asked before anything is drawn, so a wrong font leaves the folder untouched.
        if (!Gallery::pinnedFontIsInstalled(err))
            return 1;
        return renderGallery(QDir(arguments.at(1)), out, err);
    }
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--check"))
        return Gallery::checkGalleryFolder(arguments.at(2), arguments.at(3), out) ? 0 : 1;
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--reference"))
        return Gallery::writeReference(arguments.at(2), arguments.at(3)) ? 0 : 1;
    err << "usage: lumora-gallery <folder> | --list | --check <folder> <references> | --reference <picture> "
           "<reference>\n";
    return 2;
}
