/*
 * Turns an error code and its optional payload into the one-line text that what() returns. The
 * text is put together once, while the base class is constructed: the case name comes first, then
 * in parentheses the raw signal, quoted and shortened, or the signal number. The two factories
 * each supply one payload and the public constructor supplies none, so an error carries at most
 * one. Shortening affects only the message; rawText() still gives the whole text.
 */
#include "LumoraCore/ServerBridge/Signal/SignalError.h"

namespace Lumora {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// code added without a name. A value outside the enumeration falls through to "unknown". The names
// are plain ASCII literals, which is why text() may read them as Latin-1.
const char *caseName(SignalError::Code code)
{
    using Code = SignalError::Code;
    switch (code) {
    case Code::unableToParseMetadata:
        return "unableToParseMetadata";
    case Code::unsupported:
        return "unsupported";
    case Code::nilData:
        return "nilData";
    case Code::unableToGetUserFromSignal:
        return "unableToGetUserFromSignal";
    case Code::unableToGetUserDbIdFromSignal:
        return "unableToGetUserDbIdFromSignal";
    case Code::unableToGetAccountFromSignal:
        return "unableToGetAccountFromSignal";
    case Code::unableToGetAccountDbIdFromSignal:
        return "unableToGetAccountDbIdFromSignal";
    case Code::unableToGetDriveFromSignal:
        return "unableToGetDriveFromSignal";
    case Code::unableToGetDriveDbIdFromSignal:
        return "unableToGetDriveDbIdFromSignal";
    case Code::unableToGetSyncFromSignal:
        return "unableToGetSyncFromSignal";
    case Code::unableToGetSyncDbIdFromSignal:
        return "unableToGetSyncDbIdFromSignal";
    case Code::unableToGetSyncProgressFromSignal:
        return "unableToGetSyncProgressFromSignal";
    case Code::unableToGetSyncFileItemFromSignal:
        return "unableToGetSyncFileItemFromSignal";
    case Code::unableToGetManyDeletesFromSignal:
        return "unableToGetManyDeletesFromSignal";
    case Code::unableToGetNotificationFromSignal:
        return "unableToGetNotificationFromSignal";
    case Code::unableToGetErrorInfoFromSignal:
        return "unableToGetErrorInfoFromSignal";
    case Code::unableToGetErrorRemovedFromSignal:
        return "unableToGetErrorRemovedFromSignal";
    case Code::unableToGetVersionInfoFromSignal:
        return "unableToGetVersionInfoFromSignal";
    case Code::unableToGetUpdateStateFromSignal:
        return "unableToGetUpdateStateFromSignal";
    case Code::unableToGetLogUploadStatusFromSignal:
        return "unableToGetLogUploadStatusFromSignal";
    }
    return "unknown";
}

// A text as a string literal: in double quotes, with quotes, backslashes and control
// characters escaped, so a raw signal stays on one log line.
QString quoted(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'"':
            result += QStringLiteral("\\\"");
            break;
        case u'\\':
            result += QStringLiteral("\\\\");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        case u'\t':
            result += QStringLiteral("\\t");
            break;
        case u'\0':
            result += QStringLiteral("\\0");
            break;
        default:
            if (character.unicode() < 0x20 || character.unicode() == 0x7f)
                result += QStringLiteral("\\u{%1}").arg(character.unicode(), 0, 16);
            else
                result += character;
        }
    }
    return result + u'"';
}

// A raw signal may be as long as a frame (64 MiB); the text keeps its beginning and its length,
// never cutting a surrogate pair in two.
QString shownRawText(const QString &rawText)
{
    // Sizes count UTF-16 units before escaping: a text of exactly 512 units is shown whole, and
    // its escaped form may be longer than 512.
    if (rawText.size() <= SignalError::kRawTextShown)
        return quoted(rawText);
    qsizetype shown = SignalError::kRawTextShown;
    // If unit 511, the last one to be shown, is the first half of a pair, only 511 units are kept.
    if (rawText.at(shown - 1).isHighSurrogate())
        --shown;
    return quoted(rawText.first(shown)) + QStringLiteral("… %1 characters").arg(rawText.size());
}

// Tests whether a payload is present, not whether it is empty: an empty raw text still gives
// unableToParseMetadata("").
std::string text(SignalError::Code code, const std::optional<QString> &rawText, const std::optional<SignalNum> &num)
{
    QString result = QString::fromLatin1(caseName(code));
    if (rawText)
        result += u'(' + shownRawText(*rawText) + u')';
    if (num)
        result += u'(' + description(*num) + u')';
    // The result is UTF-8, so code that turns what() back into a QString must read it as UTF-8.
    return result.toStdString();
}

} // namespace

SignalError SignalError::unableToParseMetadata(const QString &rawText)
{
    return SignalError(Code::unableToParseMetadata, rawText, std::nullopt);
}

SignalError SignalError::unsupported(SignalNum num)
{
    return SignalError(Code::unsupported, std::nullopt, num);
}

SignalError::SignalError(Code code) : SignalError(code, std::nullopt, std::nullopt)
{
}

// The base class is initialised before the members, so text() reads rawText before it is moved
// into m_rawText. Building the message after that move would lose the payload.
SignalError::SignalError(Code code, std::optional<QString> rawText, std::optional<SignalNum> num)
    : std::runtime_error(text(code, rawText, num)), m_code(code), m_rawText(std::move(rawText)), m_num(num)
{
}

} // namespace Lumora
