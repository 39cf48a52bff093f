#pragma once

#include <QByteArray>
#include <QList>

namespace Lumora {

class Logger;

inline constexpr char kSvgImagePluginMissingLog[] =
    "Qt's SVG image plugin (qsvg) is not installed: no icon will be drawn";

// Every icon of the resources is an SVG file that Qt reads through its SVG image plugin; when
// the plugin is missing, each icon silently draws nothing. Checked once at start, before the
// first icon is loaded: when `formats` (the image formats Qt can read) lacks SVG, the logger
// gets kSvgImagePluginMissingLog as an error line. Returns whether icons can be drawn.
bool checkSvgImageSupport(const Logger &logger, const QList<QByteArray> &formats);
// The same, asking the installed SVG reader whether it can read a picture.
bool checkSvgImageSupport(const Logger &logger);

} // namespace Lumora
