#include "tools/Gallery/PinnedFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextStream>

namespace Gallery {

namespace {
const QString kPinnedFamily = QStringLiteral("DejaVu Sans");
}

void pinFonts()
{
    // fontconfig reads its configuration when the first font is looked up, after this.
    qputenv("FONTCONFIG_FILE", LUMORA_GALLERY_FONTS_CONF);
}

bool pinnedFontIsInstalled(QTextStream &err)
{
    const QString drawn = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    if (drawn == kPinnedFamily)
        return true;
    err << "the gallery draws with " << kPinnedFamily << " but finds " << drawn
        << ": install fonts-dejavu (scripts/bootstrap.sh)\n";
    return false;
}

} // namespace Gallery
