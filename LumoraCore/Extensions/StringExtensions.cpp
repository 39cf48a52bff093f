#include "LumoraCore/Extensions/StringExtensions.h"

#include <QStringDecoder>

namespace Lumora {

QString capitalizedFirstLetter(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The first code point (a surrogate pair counts as one); combining marks after it stay.
    const qsizetype width = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    const char32_t first = width == 2 ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    const char32_t titled = QChar::toTitleCase(first);
    return QString::fromUcs4(&titled, 1) + text.sliced(width);
}

std::optional<QString> utf8Text(const QByteArray &bytes)
{
    // Stateless so nothing is held back; ConvertInitialBom keeps a leading U+FEFF as text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace Lumora
