/*
 * Makes the random texts of a sign-in and derives the challenge from the finished verifier, so
 * generate() must draw the verifier first.
 */
#include "QuorvantixLogin/Pkce/PkceCodes.h"

#include <QCryptographicHash>

namespace Quorvantix {

PkceCodes PkceCodes::generate(RandomSource &random, const QString &method)
{
    PkceCodes codes;
    codes.verifier = randomText(random, kVerifierBytes);
    codes.challenge = codeChallenge(codes.verifier);
    codes.method = method;
    return codes;
}

QString PkceCodes::base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString PkceCodes::randomText(RandomSource &random, qsizetype count)
{
    // A short result is refused, not encoded, as it would give a verifier or state that is easier
    // to guess.
    const QByteArray bytes = random.bytes(count);
    if (bytes.size() != count)
        throw RandomSourceError("the random source gave too few bytes");
    return base64Url(bytes);
}

QString PkceCodes::codeVerifier(const QByteArray &randomBytes)
{
    return base64Url(randomBytes);
}

// The hash covers the verifier's text, not the random bytes behind it.
QString PkceCodes::codeChallenge(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

} // namespace Quorvantix
