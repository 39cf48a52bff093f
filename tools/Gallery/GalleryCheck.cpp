#include "tools/Gallery/GalleryCheck.h"

#include "tools/Gallery/PictureChecks.h"
#include "tools/Gallery/PictureFacts.h"

#include <QDir>
#include <QImage>
#include <QTextStream>

namespace Gallery {

namespace {

// Symbols and the boundaries of controls need 3:1 against what they are drawn on to be made out;
// text 4.5:1, large text 3:1.
constexpr double kIconContrastMinimum = 3.0;
constexpr double kBoundaryContrastMinimum = 3.0;
constexpr double kTextContrastMinimum = 4.5;
constexpr double kLargeTextContrastMinimum = 3.0;
// A card's edge against its page: a divider's contrast, well above what an eye tells apart on a
// screen and below the 3:1 that controls need.
constexpr double kCardContrastMinimum = 1.25;

// Two push buttons this close on one line read as one row of buttons.
constexpr int kRowGapMost = 24;

const QString kDarkSuffix = QStringLiteral("-dark.png");
const QString kLightSuffix = QStringLiteral("-light.png");

void fault(QTextStream &out, const QString &file, const char *kind, const QString &detail)
{
    out << file << '\t' << kind << '\t' << detail << '\n';
}

QString where(const char *what, const QRect &rect, double contrast)
{
    return QStringLiteral("%1 at %2,%3 %4x%5: %6:1")
        .arg(QLatin1String(what))
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(contrast, 0, 'f', 2);
}

// Push buttons side by side, on one line and a row's gap apart: a person sees them as one row,
// which looks broken when they differ in height.
void checkButtonRows(const QString &file, const QList<QRect> &buttons, QTextStream &out)
{
    for (const QRect &left : buttons) {
        for (const QRect &right : buttons) {
            const int gap = right.left() - left.right() - 1;
            const bool sameLine = left.top() <= right.bottom() && right.top() <= left.bottom();
            if (gap < 0 || gap > kRowGapMost || !sameLine || left.height() == right.height())
                continue;
            fault(out, file, "button-heights",
                  QStringLiteral("buttons at %1,%2 %3x%4 and %5,%6 %7x%8 side by side in two heights")
                      .arg(left.x())
                      .arg(left.y())
                      .arg(left.width())
                      .arg(left.height())
                      .arg(right.x())
                      .arg(right.y())
                      .arg(right.width())
                      .arg(right.height()));
        }
    }
}

// What a person sees in one picture: text, symbols, control boundaries and cards that stand out,
// no text cut short without an ellipsis, and buttons side by side in one height.
void checkLegibility(const QString &file, const QImage &picture, QTextStream &out)
{
    const PictureFacts facts = readFacts(picture);
    for (const QRect &rect : facts.icons) {
        if (const double contrast = iconContrast(picture, rect); contrast < kIconContrastMinimum)
            fault(out, file, "icon-contrast", where("symbol", rect, contrast));
    }
    for (const TextArea &text : facts.texts) {
        const double minimum = text.large ? kLargeTextContrastMinimum : kTextContrastMinimum;
        if (const double contrast = textContrast(picture, text.rect, text.color); contrast < minimum)
            fault(out, file, "text-contrast", where("text", text.rect, contrast));
    }
    for (const QRect &rect : facts.boundaries) {
        if (const double contrast = boundaryContrast(picture, rect); contrast < kBoundaryContrastMinimum)
            fault(out, file, "boundary-contrast", where("control", rect, contrast));
    }
    for (const QRect &rect : facts.cards) {
        if (const double contrast = cardContrast(picture, rect); contrast < kCardContrastMinimum)
            fault(out, file, "card-edge", where("card", rect, contrast));
    }
    for (const CutText &text : facts.cut)
        fault(out, file, "cut-text",
              QStringLiteral("\"%1\" at %2,%3 %4x%5 does not fit and has no ellipsis")
                  .arg(text.text)
                  .arg(text.rect.x())
                  .arg(text.rect.y())
                  .arg(text.rect.width())
                  .arg(text.rect.height()));
    checkButtonRows(file, facts.buttons, out);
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
        // Opaque once: every measure reads the pixels in this format.
        const QImage read(folder.filePath(file));
        QImage picture = read.convertToFormat(QImage::Format_RGB32);
        for (const QString &key : read.textKeys())
            picture.setText(key, read.text(key));
        if (isBlank(picture))
            fault(out, file, "blank", QStringLiteral("nothing drawn"));
        else
            checkLegibility(file, picture, out);
        if (file.endsWith(kDarkSuffix)) {
            const QString lightFile = file.chopped(kDarkSuffix.size()) + kLightSuffix;
            const QImage light(folder.filePath(lightFile));
            if (!light.isNull() && looksTheSame(light, picture))
                fault(out, file, "same-as-light", QStringLiteral("identical to %1").arg(lightFile));
        }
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
