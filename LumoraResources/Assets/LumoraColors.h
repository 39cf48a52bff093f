/*
 * Gives the palette and file-type colours typed accessors, so that a misspelt colour is a compile
 * error at the call rather than a failed lookup at run time. Each accessor, the nested FileTypes
 * ones included, gets its object from the private make, and the definitions keep that object in a
 * static. The struct holds no data, so callers use it without an instance.
 */
#pragma once

#include "LumoraResources/Assets/ColorAsset.h"

namespace Lumora {

// Every colour of the resources bundle: the 31 palette colours and, under FileTypes, the 14
// file-type colours that go with the file-type icons. Each accessor returns the one shared
// instance of its colour, made on the first read (thread-safe).
struct LumoraColors {
    static const ColorAsset &blue100();
    static const ColorAsset &blue400();
    static const ColorAsset &blue500();
    static const ColorAsset &blue600();
    static const ColorAsset &blue950();
    static const ColorAsset &quorvantix();
    static const ColorAsset &brown950();
    static const ColorAsset &gray400();
    static const ColorAsset &gray500();
    static const ColorAsset &gray950();
    static const ColorAsset &green100();
    static const ColorAsset &green300();
    static const ColorAsset &green400();
    static const ColorAsset &green500();
    static const ColorAsset &green800();
    static const ColorAsset &green950();
    static const ColorAsset &neutralBlue100();
    static const ColorAsset &neutralBlue200();
    static const ColorAsset &neutralBlue300();
    // The order is by text, not by number, so 50 stands between 300 and 500.
    static const ColorAsset &neutralBlue50();
    static const ColorAsset &neutralBlue500();
    static const ColorAsset &neutralBlue600();
    static const ColorAsset &neutralBlue700();
    static const ColorAsset &neutralBlue800();
    static const ColorAsset &orange100();
    static const ColorAsset &orange300();
    static const ColorAsset &orange400();
    static const ColorAsset &orange500();
    static const ColorAsset &orange800();
    static const ColorAsset &Lumora500();
    static const ColorAsset &Lumora600();

    // Nested to mirror the "FileTypes/" prefix of the names; as a member of LumoraColors it may
    // call the private make.
    struct FileTypes {
        static const ColorAsset &fileArchive();
        static const ColorAsset &fileAudio();
        static const ColorAsset &fileCode();
        static const ColorAsset &fileDoc();
        static const ColorAsset &fileFolder();
        static const ColorAsset &fileFont();
        static const ColorAsset &fileGrid();
        static const ColorAsset &fileIcs();
        static const ColorAsset &fileImage();
        static const ColorAsset &filePdf();
        static const ColorAsset &filePoint();
        static const ColorAsset &fileUnknown();
        static const ColorAsset &fileVcard();
        static const ColorAsset &fileVideo();
    };

private:
    // Decodes the literal as Latin-1, so names should stay in ASCII: in a UTF-8 source one
    // accented letter would turn into two characters.
    static ColorAsset make(const char *name) { return ColorAsset(QString::fromLatin1(name)); }
};

} // namespace Lumora
