/*
 * Checks how PKCE codes are derived: random bytes become the verifier, and the verifier's text
 * becomes the challenge. Fixed random sources make the results repeatable and provoke the
 * failures, and the last test alone uses the system source.
 */
#include "QuorvantixLogin/Pkce/PkceCodes.h"
#include "support/LoginTestDoubles.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using Quorvantix::PkceCodes;

TEST(PkceCodesTests, MatchesTheVectorOfTheStandard)
{
    // 32 octets are 256 bits; at six bits per character that takes 43 characters once the padding
    // is dropped.
    const QByteArray octets = QByteArray::fromHex("7418dfb49799e0254ffa607dd8adbbba16d4254d69d6bff05b58055853848d79");
    const QString verifier = PkceCodes::codeVerifier(octets);
    EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(PkceCodes::codeChallenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(PkceCodesTests, VerifiersAreFortyThreeUrlSafeCharacters)
{
    // Bytes that give "+", "/" and "=" in plain Base64.
    for (const QByteArray &bytes : {QByteArray(32, '\xff'), QByteArray(32, '\xfb'), QByteArray(32, '\0'),
                                    QByteArray::fromHex("fbff" + QByteArray(60, 'e'))}) {
        LoginTesting::FixedRandomSource random({bytes});
        const PkceCodes codes = PkceCodes::generate(random, QStringLiteral("S256"));
        // The challenge has the same shape because a SHA-256 digest is also 32 bytes long.
        static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        EXPECT_TRUE(shape.match(codes.verifier).hasMatch()) << codes.verifier.toStdString();
        EXPECT_TRUE(shape.match(codes.challenge).hasMatch()) << codes.challenge.toStdString();
        EXPECT_EQ(codes.challenge, PkceCodes::codeChallenge(codes.verifier));
        EXPECT_EQ(codes.method, "S256");
    }
}

TEST(PkceCodesTests, ARandomSourceThatFailsOrFallsShortFailsTheCodes)
{
    // A source given no bytes throws. One that returns 31 bytes is refused as well, so a short
    // read cannot yield a weaker verifier.
    LoginTesting::FixedRandomSource failing;
    EXPECT_THROW(PkceCodes::generate(failing, QStringLiteral("S256")), Quorvantix::RandomSourceError);
    LoginTesting::FixedRandomSource shortOne({QByteArray(31, 'a')});
    EXPECT_THROW(PkceCodes::generate(shortOne, QStringLiteral("S256")), Quorvantix::RandomSourceError);
}

TEST(PkceCodesTests, TheSystemSourceGivesDifferentBytesEachTime)
{
    const auto random = Quorvantix::systemRandomSource();
    const QByteArray first = random->bytes(32);
    EXPECT_EQ(first.size(), 32);
    // Two equal draws of 256 random bits are too unlikely to make this check unstable.
    EXPECT_NE(first, random->bytes(32));
}
