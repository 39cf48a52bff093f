#pragma once

#include "QuorvantixLogin/Pkce/RandomSource.h"

#include <QByteArray>
#include <QString>

namespace Quorvantix {

// The proof key of one sign-in: the verifier stays here, the challenge goes to the login page.
struct PkceCodes {
    // The one challenge method offered: SHA-256.
    static constexpr const char *kS256 = "S256";
    static constexpr qsizetype kVerifierBytes = 32;

    QString verifier;
    QString challenge;
    QString method;

    // A fresh verifier from random and its challenge; throws RandomSourceError.
    static PkceCodes generate(RandomSource &random, const QString &method);

    // Base64url without padding of the bytes: 43 characters for 32 bytes.
    static QString base64Url(const QByteArray &bytes);
    // count random bytes as Base64url text; throws RandomSourceError.
    static QString randomText(RandomSource &random, qsizetype count);
    static QString codeVerifier(const QByteArray &randomBytes);
    static QString codeChallenge(const QString &verifier);
};

} // namespace Quorvantix
