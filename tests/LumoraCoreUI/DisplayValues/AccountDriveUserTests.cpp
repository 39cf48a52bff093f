/*
 * Checks that the display values for drives, available drives and users copy the engine's fields,
 * and that equality covers more than the id. Colours and avatars are optional, so each is tested
 * both present and absent. The helpers in the unnamed namespace give a fixed drive and a real
 * encoded picture to start from.
 */
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDriveContext.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The database id 7 and the server id 42 differ so that a test can tell which of them id()
// returns.
Drive engineDrive(std::optional<HexColor> color)
{
    Drive drive;
    drive.driveDbId = 7;
    drive.driveId = 42;
    drive.name = QStringLiteral("Jane Drive");
    drive.admin = true;
    drive.color = color;
    return drive;
}

QByteArray pngBytes()
{
    // Two by two pixels is enough, and gives the decoded avatar a size that can be checked.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(UIDriveTest, IsIdentifiedByTheServerIdAndCarriesTheColour)
{
    // One channel is full, one is in between and one is empty, so swapped channels or a wrong
    // scale would show: 128 becomes 128/255, about 0.502.
    const UIDrive drive(engineDrive(HexColor{255, 128, 0}));
    EXPECT_EQ(drive.dbId, 7);
    EXPECT_EQ(drive.id(), 42);
    EXPECT_TRUE(drive.isAdmin);
    EXPECT_EQ(drive.hexColor, UIHexColor(255, 128, 0));
    // Stops the test here when there is no colour, since the next lines dereference it.
    ASSERT_TRUE(drive.nsColor());
    EXPECT_FLOAT_EQ(drive.nsColor()->redF(), 1.0f);
    EXPECT_FLOAT_EQ(drive.nsColor()->greenF(), float(128.0 / 255.0));
    EXPECT_FLOAT_EQ(drive.nsColor()->blueF(), 0.0f);
    EXPECT_FLOAT_EQ(drive.nsColor()->alphaF(), 1.0f);
    EXPECT_EQ(drive.color(), drive.nsColor());

    const UIDrive plain(engineDrive(std::nullopt));
    EXPECT_FALSE(plain.hexColor || plain.nsColor() || plain.color());
    // The context also answers with the server id 42, even beside a default account.
    EXPECT_EQ(UIDriveContext(engineDrive(std::nullopt), Account()).id(), 42);
}

TEST(UIDriveTest, SameIdDifferentNameIsUnequal)
{
    UIDrive renamed(engineDrive(std::nullopt));
    renamed.name = QStringLiteral("Other");
    const UIDrive drive(engineDrive(std::nullopt));
    EXPECT_EQ(drive.id(), renamed.id());
    EXPECT_NE(drive, renamed);
    // Equal values must hash alike, which is checked on two separately built drives.
    EXPECT_EQ(qHash(drive), qHash(UIDrive(engineDrive(std::nullopt))));
    // An absent colour is not black.
    EXPECT_NE(UIDrive(engineDrive(std::nullopt)), UIDrive(engineDrive(HexColor{0, 0, 0})));
    // Shows that the colour takes part in the hash as well as in the comparison.
    EXPECT_NE(qHash(UIDrive(engineDrive(std::nullopt))), qHash(UIDrive(engineDrive(HexColor{0, 0, 0}))));
}

TEST(UIAvailableDriveTest, CopiesTheAvailableDrive)
{
    AvailableDrive available;
    available.driveId = 5;
    available.userDbId = -1;
    available.accountName = QStringLiteral("Jane Doe");
    available.name = QStringLiteral("Drive Pro Max");
    available.color = HexColor{0, 0, 255};
    const UIAvailableDrive drive(available);
    // The two names differ, so swapping the account name and the drive name would break the
    // equality.
    EXPECT_EQ(drive, UIAvailableDrive(5, -1, QStringLiteral("Jane Doe"), QStringLiteral("Drive Pro Max"),
                                      UIHexColor(0, 0, 255)));
    EXPECT_EQ(drive.id(), 5);
    EXPECT_FLOAT_EQ(drive.nsColor()->blueF(), 1.0f);
}

TEST(UIUserTest, AvatarIsDecodedOnReadAndAbsentWhenNotAPicture)
{
    User user;
    user.dbId = 1;
    user.userId = 95014;
    user.name = QStringLiteral("Jane Doe");
    user.firstName = QStringLiteral("Jane");
    user.email = QStringLiteral("jane@example.org");
    user.avatar = pngBytes();
    user.isStaff = true;
    const UIUser withPicture(user);
    EXPECT_EQ(withPicture.id(), 1);
    EXPECT_EQ(withPicture.userId, 95014);
    EXPECT_TRUE(withPicture.isStaff);
    ASSERT_TRUE(withPicture.nsAvatar());
    EXPECT_EQ(withPicture.nsAvatar()->size(), QSize(2, 2));
    ASSERT_TRUE(withPicture.avatar());

    // Bytes that do not decode are still kept in avatarData; only the picture getters come back
    // empty.
    user.avatar = QByteArray("not a picture");
    const UIUser withBytes(user);
    EXPECT_TRUE(withBytes.avatarData);
    EXPECT_FALSE(withBytes.nsAvatar());
    EXPECT_FALSE(withBytes.avatar());

    user.avatar.reset();
    const UIUser without(user);
    EXPECT_FALSE(without.nsAvatar());
    // Neither value has a picture to show, yet they differ, so equality looks at the stored bytes
    // and not at the decoded result.
    EXPECT_NE(without, withBytes);
    EXPECT_NE(withPicture, withBytes);
}
