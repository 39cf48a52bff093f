/*
 * Checks the account page addresses built from a manager root, which gives the same single slash
 * before "v3" whether or not it ends in one.
 */
#include "QuorvantixLogin/Constants.h"

#include <gtest/gtest.h>

using Quorvantix::Constants;

TEST(ConstantsTests, AccountPages)
{
    const QUrl root(QStringLiteral("https://manager.example.test"));
    EXPECT_EQ(Constants::deleteAccountURL(root).toString(QUrl::FullyEncoded),
              "https://manager.example.test/v3/ng/profile/user/dashboard?open-terminate-account-modal");
    // The target is escaped whole, so its own "?", "&" and "#" stay inside the url parameter.
    EXPECT_EQ(Constants::autologinUrl(QUrl(QStringLiteral("https://manager.example.test/")),
                                      QStringLiteral("https://app.example.test/drive?x=1&y=2#top"))
                  ->toString(QUrl::FullyEncoded),
              "https://manager.example.test/v3/mobile_login/"
              "?url=https%3A%2F%2Fapp.example.test%2Fdrive%3Fx%3D1%26y%3D2%23top");
    EXPECT_FALSE(Constants::autologinUrl(QUrl(), QStringLiteral("x")));
}
