/*
 * Writes the SVG into its own temporary folder and makes the icon from that file.
 */
#include "support/WideSvgIcon.h"

namespace LumoraTest {

WideSvgIcon::WideSvgIcon()
{
    const QString path = folder.filePath(QStringLiteral("wide.svg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10" width="40" height="10">)"
                   R"(<rect width="40" height="10" fill="black"/></svg>)");
    // Flushes the SVG to disk before the icon needs it.
    file.close();
    icon = QIcon(path);
}

} // namespace LumoraTest
