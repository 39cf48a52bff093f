#pragma once

#include <QIcon>
#include <QString>

namespace Lumora {

// The handful of system symbols the screens name ("info.circle", "xmark", ...), drawn as our
// own line icons since no such set exists on this platform. An unknown name draws nothing.
struct SystemSymbols {
    static inline const QString folderBadgePlus = QStringLiteral("folder.badge.plus");
    static inline const QString infoCircle = QStringLiteral("info.circle");
    static inline const QString xmark = QStringLiteral("xmark");
    static inline const QString chevronForward = QStringLiteral("chevron.forward");
    static inline const QString xmarkCircleFill = QStringLiteral("xmark.circle.fill");
    static inline const QString arrowUpForwardSquare = QStringLiteral("arrow.up.forward.square");
    static inline const QString magnifyingglass = QStringLiteral("magnifyingglass");
    static inline const QString chevronUpChevronDown = QStringLiteral("chevron.up.chevron.down");
    static inline const QString ellipsis = QStringLiteral("ellipsis");

    static QString resourcePath(const QString &name);
    static QIcon image(const QString &name);
};

} // namespace Lumora
