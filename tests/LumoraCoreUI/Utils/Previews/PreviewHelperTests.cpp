/*
 * Pins the sample drives, users, synchronisations, errors and version that PreviewHelper supplies.
 * One test checks that the combined samples are built from the same single samples, and the others
 * check literal values. The samples come from static accessors, so no fixture is needed, and dates
 * are checked against the current time instead of a fixed value.
 */
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(PreviewHelperTest, SamplesReferToOneAnother)
{
    // Compared by value: a change to a single sample must also show in the contexts that contain
    // it.
    EXPECT_EQ(PreviewHelper::synchroContext().drive, PreviewHelper::drive1());
    EXPECT_EQ(PreviewHelper::synchroContext().user, PreviewHelper::user());
    EXPECT_EQ(PreviewHelper::synchroContext().synchro, PreviewHelper::synchro());
    EXPECT_FALSE(PreviewHelper::synchroContext().blockingError.has_value());
    EXPECT_EQ(PreviewHelper::account().name, "Jane Doe");
    EXPECT_EQ(PreviewHelper::driveContext1().account, PreviewHelper::account());
    EXPECT_EQ(PreviewHelper::synchroNodeContext().node, PreviewHelper::synchroNode1());
    EXPECT_EQ(PreviewHelper::synchroNodeContext2().node, PreviewHelper::synchroNode2());
    EXPECT_EQ(PreviewHelper::synchroNodeContext2().drive, PreviewHelper::drive1());
    // The link here is a text, the user's name, and not a nested object, so renaming the user must
    // change both.
    EXPECT_EQ(PreviewHelper::availableDrive2().accountName, PreviewHelper::user().name);
}

TEST(PreviewHelperTest, DrivesAndPeople)
{
    EXPECT_EQ(PreviewHelper::drive1().id(), 1);
    // Shares its id with drive1, so code that matches drives by id pairs the two.
    EXPECT_EQ(PreviewHelper::availableDrive1().id(), 1);
    EXPECT_EQ(PreviewHelper::drive1().name, "Jane Drive");
    // QColor also compares the colour model, so the sample must be an RGB colour, here opaque red.
    EXPECT_EQ(PreviewHelper::drive2().nsColor(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(PreviewHelper::user().dbId, 95014);
    EXPECT_EQ(PreviewHelper::user().firstName, "Jane");
    EXPECT_FALSE(PreviewHelper::user().avatarData.has_value());
    EXPECT_FALSE(PreviewHelper::userImage().isNull());
    // An icon can be non-null and still yield no picture, for instance when its file cannot be
    // loaded, so a pixmap is requested too.
    EXPECT_FALSE(PreviewHelper::userImage().pixmap(32, 32).isNull());
}

TEST(PreviewHelperTest, SynchronisationActivityAndVersion)
{
    // The tilde is kept as plain text and is not expanded to a home folder.
    EXPECT_EQ(PreviewHelper::synchro().localPath.path(), "~/Lumora");
    EXPECT_EQ(PreviewHelper::synchro().targetNodeId, "12");
    // Fixed at first use, an hour before it: read again later, it is still over an hour ago.
    const UISynchroNode second = PreviewHelper::synchroNode2();
    EXPECT_EQ(second.remoteID, "2");
    EXPECT_EQ(second.size, 12000000);
    EXPECT_EQ(second.progress, 1);
    EXPECT_TRUE(second.syncDate.isValid());
    // secsTo is positive when its argument is the later date, so this asks for an age of at least
    // one hour.
    EXPECT_GE(second.syncDate.secsTo(QDateTime::currentDateTime()), 3600);
    EXPECT_EQ(PreviewHelper::synchroNode3().remoteID, "3");
    EXPECT_EQ(PreviewHelper::synchroNode3().status, UISynchroFileStatus::error);
    EXPECT_EQ(PreviewHelper::synchroNode1().progress, 99);

    const SynchroError &error = PreviewHelper::synchroError();
    EXPECT_EQ(error.kind, SynchroErrorKind::unknown);
    EXPECT_EQ(error.metadata.destinationPath, "/the/vision/pro/is/great.pdf");
    EXPECT_EQ(error.metadata.nodeType, NodeType::file);
    // Neither the local nor the remote id is set; a single one would fail the check.
    EXPECT_FALSE(error.metadata.nodeId.local || error.metadata.nodeId.remote);
    EXPECT_EQ(error.metadata.level, LMC::ErrorLevel::Node);
    EXPECT_EQ(error.metadata.path, "/this/is/a/lovely/path.jpg");
    EXPECT_TRUE(error.metadata.isAutoResolved);
    EXPECT_TRUE(error.metadata.date.isValid());
    // The date is only bounded: it must be valid and must not lie in the future.
    EXPECT_LE(error.metadata.date, QDateTime::currentDateTime());

    const VersionInfo &version = PreviewHelper::versionInfo();
    // The channel is built from its number, so the check depends on the numeric value and not on
    // an enumerator's name.
    EXPECT_EQ(version.channel, LMC::DistributionChannel{2});
    EXPECT_EQ(version.tag, "3.8.4");
    EXPECT_EQ(version.buildVersion, 2u);
    EXPECT_EQ(version.minOsVersion, "26");
    EXPECT_TRUE(version.downloadUrl.isEmpty() && version.checksum.isEmpty() && version.minAppVersion.isEmpty());

    const LumoraTest::EnglishTexts english;
    // The error kind is the caller's, while the drive and the synchro must be the shared samples.
    const UIBlockingError blocking = PreviewHelper::blockingErrorFor(BlockingSynchroError::maintenance, english.texts);
    EXPECT_EQ(blocking.drive, PreviewHelper::drive1());
    EXPECT_EQ(blocking.synchro, PreviewHelper::synchro());
    EXPECT_EQ(blocking.error, BlockingSynchroError(BlockingSynchroError::maintenance));
}
