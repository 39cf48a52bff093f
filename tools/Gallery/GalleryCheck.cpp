#include "tools/Gallery/GalleryCheck.h"

#include "tools/Gallery/PictureChecks.h"

#include <QDir>
#include <QImage>
#include <QTextStream>

namespace Gallery {

namespace {

// Symbols need 3:1 against what they are drawn on to be made out.
constexpr double kIconContrastMinimum = 3.0;

const QString kDarkSuffix = QStringLiteral("-dark.png");
const QString kLightSuffix = QStringLiteral("-light.png");

void fault(QTextStream &out, const QString &file, const char *kind, const QString &detail)
{
    out << file << '\t' << kind << '\t' << detail << '\n';
}

void checkDarkPicture(const QDir &folder, const QString &file, const QImage &dark, QTextStream &out)
{
    const QString lightFile = file.chopped(kDarkSuffix.size()) + kLightSuffix;
    const QImage light(folder.filePath(lightFile));
    if (!light.isNull() && looksTheSame(light, dark))
        fault(out, file, "same-as-light", QStringLiteral("identical to %1").arg(lightFile));
    for (const QRect &rect : iconRects(dark)) {
        const double contrast = iconContrast(dark, rect);
        if (contrast < kIconContrastMinimum)
            fault(out, file, "icon-contrast",
                  QStringLiteral("symbol at %1,%2 %3x%4: %5:1")
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(contrast, 0, 'f', 2));
    }
}

} // namespace

bool checkGalleryFolder(const QString &folderPath, const QString &referenceFolderPath, QTextStream &out)
{
    const QDir folder(folderPath);
    const QDir references(referenceFolderPath);
    if (!folder.exists() || !references.exists())
        return false;
    const QStringList pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : pictures) {
        const QImage picture(folder.filePath(file));
        if (isBlank(picture))
            fault(out, file, "blank", QStringLiteral("nothing drawn"));
        else if (file.endsWith(kDarkSuffix))
            checkDarkPicture(folder, file, picture, out);
    }
    for (const QString &file : references.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const QImage picture(folder.filePath(file));
        if (picture.isNull()) {
            fault(out, file, "reference", QStringLiteral("no picture for this reference"));
            continue;
        }
        if (const auto difference = differenceFromReference(QImage(references.filePath(file)), picture))
            fault(out, file, "reference", *difference);
    }
    return true;
}

bool writeReference(const QString &picture, const QString &reference)
{
    const QImage image(picture);
    return !image.isNull() && referenceOf(image).save(reference, "PNG");
}

} // namespace Gallery
