/*
 * Compares the file type constants with the registered types they must resolve to, including those
 * reached through a MIME type or a filename extension.
 */
#include "LumoraCore/Constants/FileTypeConstants.h"

#include <gtest/gtest.h>

using Lumora::FileTypeConstants;
using Platform::UTType;

TEST(FileTypeConstantsTest, EachConstantIsTheRegisteredTypeItNames)
{
    EXPECT_EQ(FileTypeConstants::onlyOffice().identifier(), QStringLiteral("org.oasis-open.opendocument.text"));
    EXPECT_EQ(FileTypeConstants::pages().identifier(), QStringLiteral("com.apple.iwork.pages.sffpages"));
    EXPECT_EQ(FileTypeConstants::wordDoc().identifier(), QStringLiteral("com.microsoft.word.doc"));
    EXPECT_EQ(FileTypeConstants::wordDocx().identifier(),
              QStringLiteral("org.openxmlformats.wordprocessingml.document"));
    // Built from MIME types: "application/vnd.ms-word" is the old alias of the Word document.
    EXPECT_EQ(FileTypeConstants::wordDocm().identifier(), QStringLiteral("com.microsoft.word.doc"));
    EXPECT_TRUE(FileTypeConstants::wordDocm().conforms(UTType::data()));
    // The expected type is looked up by extension instead of being written out as an identifier,
    // and the next check makes sure it is a calendar type.
    EXPECT_EQ(FileTypeConstants::ics(), UTType::fromFilenameExtension(QStringLiteral("ics"), UTType::data()));
    EXPECT_TRUE(FileTypeConstants::ics().conforms(UTType::calendarEvent()));
    // Equal addresses show that the accessor returns a reference to one stored object and doesn't
    // build a new one per call.
    EXPECT_EQ(&FileTypeConstants::ics(), &FileTypeConstants::ics());
}
