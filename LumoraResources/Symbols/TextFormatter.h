#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Lumora {

// Fills localized texts in one pass. Arguments are inserted as they are and never scanned again,
// so an argument holding "%@" or "%1" stays literal (chained QString::arg would substitute it).
class TextFormatter {
public:
    // "%@" takes the next argument; "%%" becomes "%". A "%@" left without an argument stays as written,
    // extra arguments are ignored, and every other character is copied.
    static QString format(QStringView format, const QStringList &arguments);

    // The wording of a plural key: "%n" becomes the count's digits, "%%" becomes "%".
    static QString formatCount(QStringView format, qint64 count);
};

} // namespace Lumora
