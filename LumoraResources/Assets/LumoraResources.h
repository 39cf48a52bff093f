/*
 * Names bundled images in one place and hands out ImageAsset values for them. An accessor calls
 * make with a fixed name and returns a new handle; the name becomes a path such as
 * :/LumoraResources/Images/cog.svg when image() or swiftUIImage() is called on the handle. The
 * struct keeps no state, so accessors can be called in any order and from any thread. ImageAsset
 * has a private constructor and admits this struct as a friend, which is why make sits here.
 */
#pragma once

#include "LumoraResources/Assets/ImageAsset.h"

namespace Lumora {

// Every image of the resources bundle by name: 55 pictures and, under FileTypes, the 14
// file-type icons. Reading an accessor looks nothing up; the image is fetched when drawn.
struct LumoraResources {
    // A new value is returned each time, unlike the shared references of LumoraColors; two calls
    // still compare equal, since ImageAsset compares by name.
    static ImageAsset alert() { return make("alert"); }
    // Words in the file name are joined by hyphens where the accessor uses capitals: arrowRight
    // reads Images/arrow-right.svg.
    static ImageAsset arrowRight() { return make("arrow-right"); }
    static ImageAsset checkmarkCircle() { return make("checkmark-circle"); }
    static ImageAsset checkmark() { return make("checkmark"); }
    static ImageAsset chevronDown() { return make("chevron-down"); }
    static ImageAsset chevronLeft() { return make("chevron-left"); }
    static ImageAsset circularArrowsClockwise() { return make("circular-arrows-clockwise"); }
    static ImageAsset clock() { return make("clock"); }
    static ImageAsset cloudArrowDown() { return make("cloud-arrow-down"); }
    static ImageAsset cloud() { return make("cloud"); }
    static ImageAsset cog() { return make("cog"); }
    static ImageAsset computerArrowUp() { return make("computer-arrow-up"); }
    static ImageAsset computer() { return make("computer"); }
    static ImageAsset documentOnDocument() { return make("document-on-document"); }
    static ImageAsset doorArrowRight() { return make("door-arrow-right"); }
    static ImageAsset dotsVertical() { return make("dots-vertical"); }
    static ImageAsset eye() { return make("eye"); }
    static ImageAsset finder() { return make("finder"); }
    static ImageAsset folderCircleArrowRight() { return make("folder-circle-arrow-right"); }
    static ImageAsset folderFilled() { return make("folder-filled"); }
    static ImageAsset folderShare() { return make("folder-share"); }
    static ImageAsset folder() { return make("folder"); }
    static ImageAsset hammerWrench() { return make("hammer-wrench"); }
    // The string decides, not the accessor name: this handle reads Images/hard-disk-drive.svg, so
    // a search by accessor name will not find the file.
    static ImageAsset hardDiskImage() { return make("hard-disk-drive"); }
    static ImageAsset headphones() { return make("headphones"); }
    static ImageAsset house() { return make("house"); }
    static ImageAsset lumoraFoldersStackedFilled() { return make("lumora-folders-stacked-filled"); }
    static ImageAsset lumoraFoldersStacked() { return make("lumora-folders-stacked"); }
    static ImageAsset magnifyingGlass() { return make("magnifying-glass"); }
    static ImageAsset moonSleep() { return make("moon-sleep"); }
    static ImageAsset pause() { return make("pause"); }
    static ImageAsset pencil() { return make("pencil"); }
    static ImageAsset people() { return make("people"); }
    static ImageAsset person() { return make("person"); }
    static ImageAsset play() { return make("play"); }
    // A different file from cog, so replacing one picture leaves the other unchanged.
    static ImageAsset settings() { return make("settings"); }
    static ImageAsset squareArrowDiagonalUp() { return make("square-arrow-diagonal-up"); }
    static ImageAsset squareArrowUp() { return make("square-arrow-up"); }
    static ImageAsset star() { return make("star"); }
    static ImageAsset sun() { return make("sun"); }
    static ImageAsset trash() { return make("trash"); }
    static ImageAsset userSync() { return make("user-sync"); }
    static ImageAsset warning() { return make("warning"); }
    static ImageAsset wrench() { return make("wrench"); }
    static ImageAsset foldersStackArrowsCounterclockwise() { return make("folders-stack-arrows-counterclockwise"); }
    static ImageAsset mountainsTreesSun() { return make("mountains-trees-sun"); }
    static ImageAsset volumeStrokeDots() { return make("volume-stroke-dots"); }
    static ImageAsset lumoraAppIcon() { return make("lumora-app-icon"); }
    static ImageAsset matomoLogo() { return make("matomo-logo"); }
    static ImageAsset sentryLogo() { return make("sentry-logo"); }
    // The circle-filled names share a stem and differ in the suffix; each is a complete picture,
    // with nothing composed at run time.
    static ImageAsset lumoraCircleFilledArrowsClockwise() { return make("lumora-circle-filled-arrows-clockwise"); }
    static ImageAsset lumoraCircleFilledExclamationMark() { return make("lumora-circle-filled-exclamation-mark"); }
    static ImageAsset lumoraCircleFilledPause() { return make("lumora-circle-filled-pause"); }
    static ImageAsset lumoraCircleFilled() { return make("lumora-circle-filled"); }
    static ImageAsset lumoraNeutral() { return make("lumora-neutral"); }
    // Keeps its capitals, since resource paths are case-sensitive: "onboardingGradient" would not
    // reach OnboardingGradient.svg.
    static ImageAsset onboardingGradient() { return make("OnboardingGradient"); }

    // Groups the names of one sub-folder: each begins with "FileTypes/", so fileArchive reads
    // Images/FileTypes/fileArchive.svg. Being nested lets the struct call the private make of
    // LumoraResources, although make is declared further down.
    struct FileTypes {
        static ImageAsset fileArchive() { return make("FileTypes/fileArchive"); }
        static ImageAsset fileAudio() { return make("FileTypes/fileAudio"); }
        static ImageAsset fileCode() { return make("FileTypes/fileCode"); }
        static ImageAsset fileDoc() { return make("FileTypes/fileDoc"); }
        // Not the plain folder picture above: this one reads Images/FileTypes/fileFolder.svg and
        // has a colour of the same name in LumoraColors.
        static ImageAsset fileFolder() { return make("FileTypes/fileFolder"); }
        static ImageAsset fileFont() { return make("FileTypes/fileFont"); }
        static ImageAsset fileGrid() { return make("FileTypes/fileGrid"); }
        static ImageAsset fileIcs() { return make("FileTypes/fileIcs"); }
        static ImageAsset fileImage() { return make("FileTypes/fileImage"); }
        static ImageAsset filePdf() { return make("FileTypes/filePdf"); }
        static ImageAsset filePoint() { return make("FileTypes/filePoint"); }
        static ImageAsset fileUnknown() { return make("FileTypes/fileUnknown"); }
        static ImageAsset fileVcard() { return make("FileTypes/fileVcard"); }
        static ImageAsset fileVideo() { return make("FileTypes/fileVideo"); }
    };

private:
    // Builds the handle without touching the bundle, so a wrong name shows up later, when the
    // image is read: image() stops the process, while swiftUIImage() draws nothing.
    static ImageAsset make(const char *name) { return ImageAsset(QString::fromLatin1(name)); }
};

} // namespace Lumora
