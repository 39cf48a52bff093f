#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace Lumora {

// Why a pushed signal could not be used. Its text is the case name, followed for the two cases
// with a payload by the payload in parentheses: the raw signal as a quoted, escaped string, or
// the signal number's log name, e.g. unsupported(USER_STATUSCHANGED). A raw signal longer than
// kRawTextShown characters shows only its beginning and its length:
// unableToParseMetadata("{\"id\":1,…"… 70000 characters).
class SignalError : public std::runtime_error {
public:
    static constexpr qsizetype kRawTextShown = 512;

    enum class Code {
        unableToParseMetadata,
        unsupported,
        nilData,
        unableToGetUserFromSignal,
        unableToGetUserDbIdFromSignal,
        unableToGetAccountFromSignal,
        unableToGetAccountDbIdFromSignal,
        unableToGetDriveFromSignal,
        unableToGetDriveDbIdFromSignal,
        unableToGetSyncFromSignal,
        unableToGetSyncDbIdFromSignal,
        unableToGetSyncProgressFromSignal,
        unableToGetSyncFileItemFromSignal,
        unableToGetManyDeletesFromSignal,
        unableToGetNotificationFromSignal,
        unableToGetErrorInfoFromSignal,
        unableToGetErrorRemovedFromSignal,
        unableToGetVersionInfoFromSignal,
        unableToGetUpdateStateFromSignal,
        unableToGetLogUploadStatusFromSignal,
    };

    // The buffer read as UTF-8, or the empty text when it is not valid UTF-8.
    static SignalError unableToParseMetadata(const QString &rawText);
    static SignalError unsupported(SignalNum num);
    // Any case without a payload.
    explicit SignalError(Code code);

    Code code() const { return m_code; }
    const std::optional<QString> &rawText() const { return m_rawText; }
    const std::optional<SignalNum> &num() const { return m_num; }

    bool operator==(const SignalError &other) const
    {
        return m_code == other.m_code && m_rawText == other.m_rawText && m_num == other.m_num;
    }

private:
    SignalError(Code code, std::optional<QString> rawText, std::optional<SignalNum> num);

    Code m_code;
    std::optional<QString> m_rawText;
    std::optional<SignalNum> m_num;
};

} // namespace Lumora
