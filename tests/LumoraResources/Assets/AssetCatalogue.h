/*
 * Pairs image and colour accessors with their expected names in two tables that the tests loop
 * over. A row stores a function pointer instead of an asset, so building a table calls no
 * accessor; the loop that reads a row decides when its asset is made and resolved. The tests
 * compare the names with what the assets report, and the contact sheet also uses them as captions
 * and to find a glyph's tint. Names under FileTypes/ occur in both tables and must be spelled
 * alike, because a file-type icon and its colour are joined by name.
 */
#pragma once

#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <vector>

// Every accessor with the asset name it must carry: the names are what packaging and the
// screens agree on, so they are checked letter by letter.
namespace AssetCatalogue {

// One row of images(). Both members are plain pointers, so a row is cheap to copy and owns
// nothing.
struct Image {
    // Returns the asset by value, unlike the colour accessors, so image tests compare assets with
    // == and not by address.
    Lumora::ImageAsset (*accessor)();
    // The expected name, a string literal that lives as long as the program. It can differ from
    // the accessor's own name: hardDiskImage carries "hard-disk-drive". Readers convert it with
    // QString::fromLatin1, so keep it to Latin-1 characters.
    const char *name;
};

// One row of colors(), kept apart from Image because the two accessor signatures differ and one
// pointer type could not hold both.
struct Color {
    // Returns a reference to a shared asset. ColorAssetTests rely on that identity when they
    // compare the addresses two calls give, so a change to return by value would not fit this
    // pointer type.
    const Lumora::ColorAsset &(*accessor)();
    // The expected name, case included. A FileTypes/ name here needs an Image row with the same
    // text, or the test that joins the two tables fails.
    const char *name;
};

// Returns the one image table. The local static is built on the first call, which C++ makes safe
// when threads race for it, and because the function is inline all files that include this header
// share the same vector. The reference therefore stays valid until static destruction at exit.
inline const std::vector<Image> &images()
{
    using namespace Lumora;
    // ImageAssetTests pins the row count at 70, so adding or removing a row means changing that
    // number too. Order matters only for the contact sheet, where the index picks the cell:
    // hardDiskImage has index 23 and lands in column 3 of row 2, counting from zero.
    static const std::vector<Image> all{
        {&LumoraResources::alert, "alert"},
        {&LumoraResources::arrowRight, "arrow-right"},
        {&LumoraResources::checkmarkCircle, "checkmark-circle"},
        {&LumoraResources::checkmark, "checkmark"},
        {&LumoraResources::chevronDown, "chevron-down"},
        {&LumoraResources::chevronLeft, "chevron-left"},
        {&LumoraResources::circularArrowsClockwise, "circular-arrows-clockwise"},
        {&LumoraResources::clock, "clock"},
        {&LumoraResources::cloudArrowDown, "cloud-arrow-down"},
        {&LumoraResources::cloud, "cloud"},
        {&LumoraResources::cog, "cog"},
        {&LumoraResources::computerArrowUp, "computer-arrow-up"},
        {&LumoraResources::computer, "computer"},
        {&LumoraResources::documentOnDocument, "document-on-document"},
        {&LumoraResources::doorArrowRight, "door-arrow-right"},
        {&LumoraResources::dotsVertical, "dots-vertical"},
        {&LumoraResources::eye, "eye"},
        {&LumoraResources::finder, "finder"},
        {&LumoraResources::folderCircleArrowRight, "folder-circle-arrow-right"},
        {&LumoraResources::folderFilled, "folder-filled"},
        {&LumoraResources::folderShare, "folder-share"},
        {&LumoraResources::folder, "folder"},
        {&LumoraResources::hammerWrench, "hammer-wrench"},
        {&LumoraResources::hardDiskImage, "hard-disk-drive"},
        {&LumoraResources::headphones, "headphones"},
        {&LumoraResources::house, "house"},
        {&LumoraResources::lumoraFoldersStackedFilled, "lumora-folders-stacked-filled"},
        {&LumoraResources::lumoraFoldersStacked, "lumora-folders-stacked"},
        {&LumoraResources::magnifyingGlass, "magnifying-glass"},
        {&LumoraResources::moonSleep, "moon-sleep"},
        {&LumoraResources::pause, "pause"},
        {&LumoraResources::pencil, "pencil"},
        {&LumoraResources::people, "people"},
        {&LumoraResources::person, "person"},
        {&LumoraResources::play, "play"},
        {&LumoraResources::settings, "settings"},
        {&LumoraResources::squareArrowDiagonalUp, "square-arrow-diagonal-up"},
        {&LumoraResources::squareArrowUp, "square-arrow-up"},
        {&LumoraResources::star, "star"},
        {&LumoraResources::sun, "sun"},
        {&LumoraResources::trash, "trash"},
        {&LumoraResources::userSync, "user-sync"},
        {&LumoraResources::warning, "warning"},
        {&LumoraResources::wrench, "wrench"},
        {&LumoraResources::foldersStackArrowsCounterclockwise, "folders-stack-arrows-counterclockwise"},
        {&LumoraResources::mountainsTreesSun, "mountains-trees-sun"},
        {&LumoraResources::volumeStrokeDots, "volume-stroke-dots"},
        {&LumoraResources::lumoraAppIcon, "lumora-app-icon"},
        {&LumoraResources::matomoLogo, "matomo-logo"},
        {&LumoraResources::sentryLogo, "sentry-logo"},
        {&LumoraResources::lumoraCircleFilledArrowsClockwise, "lumora-circle-filled-arrows-clockwise"},
        {&LumoraResources::lumoraCircleFilledExclamationMark, "lumora-circle-filled-exclamation-mark"},
        {&LumoraResources::lumoraCircleFilledPause, "lumora-circle-filled-pause"},
        {&LumoraResources::lumoraCircleFilled, "lumora-circle-filled"},
        {&LumoraResources::lumoraNeutral, "lumora-neutral"},
        {&LumoraResources::onboardingGradient, "OnboardingGradient"},
        {&LumoraResources::FileTypes::fileArchive, "FileTypes/fileArchive"},
        {&LumoraResources::FileTypes::fileAudio, "FileTypes/fileAudio"},
        {&LumoraResources::FileTypes::fileCode, "FileTypes/fileCode"},
        {&LumoraResources::FileTypes::fileDoc, "FileTypes/fileDoc"},
        {&LumoraResources::FileTypes::fileFolder, "FileTypes/fileFolder"},
        {&LumoraResources::FileTypes::fileFont, "FileTypes/fileFont"},
        {&LumoraResources::FileTypes::fileGrid, "FileTypes/fileGrid"},
        {&LumoraResources::FileTypes::fileIcs, "FileTypes/fileIcs"},
        {&LumoraResources::FileTypes::fileImage, "FileTypes/fileImage"},
        {&LumoraResources::FileTypes::filePdf, "FileTypes/filePdf"},
        {&LumoraResources::FileTypes::filePoint, "FileTypes/filePoint"},
        {&LumoraResources::FileTypes::fileUnknown, "FileTypes/fileUnknown"},
        {&LumoraResources::FileTypes::fileVcard, "FileTypes/fileVcard"},
        {&LumoraResources::FileTypes::fileVideo, "FileTypes/fileVideo"},
    };
    return all;
}

// Returns the one colour table, built and shared in the same way as images(). The contact sheet
// also searches it by name for each glyph it tints, and takes the first match, so names should
// stay unique.
inline const std::vector<Color> &colors()
{
    using namespace Lumora;
    // ColorAssetTests pins the row count at 45. The FileTypes rows at the end mirror the FileTypes
    // rows of images(), so a new file type needs a row in both tables and a change to both counts.
    static const std::vector<Color> all{
        {&LumoraColors::blue100, "Blue100"},
        {&LumoraColors::blue400, "Blue400"},
        {&LumoraColors::blue500, "Blue500"},
        {&LumoraColors::blue600, "Blue600"},
        {&LumoraColors::blue950, "Blue950"},
        {&LumoraColors::quorvantix, "Quorvantix"},
        {&LumoraColors::brown950, "Brown950"},
        {&LumoraColors::gray400, "Gray400"},
        {&LumoraColors::gray500, "Gray500"},
        {&LumoraColors::gray950, "Gray950"},
        {&LumoraColors::green100, "Green100"},
        {&LumoraColors::green300, "Green300"},
        {&LumoraColors::green400, "Green400"},
        {&LumoraColors::green500, "Green500"},
        {&LumoraColors::green800, "Green800"},
        {&LumoraColors::green950, "Green950"},
        {&LumoraColors::neutralBlue100, "NeutralBlue100"},
        {&LumoraColors::neutralBlue200, "NeutralBlue200"},
        {&LumoraColors::neutralBlue300, "NeutralBlue300"},
        {&LumoraColors::neutralBlue50, "NeutralBlue50"},
        {&LumoraColors::neutralBlue500, "NeutralBlue500"},
        {&LumoraColors::neutralBlue600, "NeutralBlue600"},
        {&LumoraColors::neutralBlue700, "NeutralBlue700"},
        {&LumoraColors::neutralBlue800, "NeutralBlue800"},
        {&LumoraColors::orange100, "Orange100"},
        {&LumoraColors::orange300, "Orange300"},
        {&LumoraColors::orange400, "Orange400"},
        {&LumoraColors::orange500, "Orange500"},
        {&LumoraColors::orange800, "Orange800"},
        {&LumoraColors::Lumora500, "Lumora500"},
        {&LumoraColors::Lumora600, "Lumora600"},
        {&LumoraColors::FileTypes::fileArchive, "FileTypes/fileArchive"},
        {&LumoraColors::FileTypes::fileAudio, "FileTypes/fileAudio"},
        {&LumoraColors::FileTypes::fileCode, "FileTypes/fileCode"},
        {&LumoraColors::FileTypes::fileDoc, "FileTypes/fileDoc"},
        {&LumoraColors::FileTypes::fileFolder, "FileTypes/fileFolder"},
        {&LumoraColors::FileTypes::fileFont, "FileTypes/fileFont"},
        {&LumoraColors::FileTypes::fileGrid, "FileTypes/fileGrid"},
        {&LumoraColors::FileTypes::fileIcs, "FileTypes/fileIcs"},
        {&LumoraColors::FileTypes::fileImage, "FileTypes/fileImage"},
        {&LumoraColors::FileTypes::filePdf, "FileTypes/filePdf"},
        {&LumoraColors::FileTypes::filePoint, "FileTypes/filePoint"},
        {&LumoraColors::FileTypes::fileUnknown, "FileTypes/fileUnknown"},
        {&LumoraColors::FileTypes::fileVcard, "FileTypes/fileVcard"},
        {&LumoraColors::FileTypes::fileVideo, "FileTypes/fileVideo"},
    };
    return all;
}

} // namespace AssetCatalogue
