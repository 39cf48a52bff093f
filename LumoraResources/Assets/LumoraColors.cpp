/*
 * Builds the shared colour handles on demand, one per accessor, from a fixed asset name. The first
 * call to an accessor runs make and stores the result in a local static; later calls hand back a
 * reference to that same object. The accessors do not depend on one another and may be called in
 * any order. The string, not the accessor name, identifies the colour, so a change to it points
 * the handle at another asset without any compile error.
 */
#include "LumoraResources/Assets/LumoraColors.h"

namespace Lumora {

// One function-local static per colour: the compiler's guarded initialisation makes each
// instance exactly once, whichever thread reads it first.
const ColorAsset &LumoraColors::blue100()
{
    // The literal has to match the asset name letter for letter: "Blue100" and "blue100" are
    // different keys to ResourceBundle::color.
    static const ColorAsset asset = make("Blue100");
    return asset;
}

const ColorAsset &LumoraColors::blue400()
{
    static const ColorAsset asset = make("Blue400");
    // The reference outlives the call because the static lasts until the process winds down, so
    // callers may hold on to it.
    return asset;
}

const ColorAsset &LumoraColors::blue500()
{
    static const ColorAsset asset = make("Blue500");
    return asset;
}

const ColorAsset &LumoraColors::blue600()
{
    static const ColorAsset asset = make("Blue600");
    return asset;
}

const ColorAsset &LumoraColors::blue950()
{
    static const ColorAsset asset = make("Blue950");
    return asset;
}

const ColorAsset &LumoraColors::quorvantix()
{
    // This name carries no shade number, unlike its neighbours, so it cannot be put together from
    // a hue and a step.
    static const ColorAsset asset = make("Quorvantix");
    return asset;
}

const ColorAsset &LumoraColors::brown950()
{
    static const ColorAsset asset = make("Brown950");
    return asset;
}

const ColorAsset &LumoraColors::gray400()
{
    static const ColorAsset asset = make("Gray400");
    return asset;
}

const ColorAsset &LumoraColors::gray500()
{
    static const ColorAsset asset = make("Gray500");
    return asset;
}

const ColorAsset &LumoraColors::gray950()
{
    // The shades have gaps: gray goes from 500 straight to 950, so a neighbouring shade cannot be
    // found by adding a fixed step.
    static const ColorAsset asset = make("Gray950");
    return asset;
}

const ColorAsset &LumoraColors::green100()
{
    static const ColorAsset asset = make("Green100");
    return asset;
}

const ColorAsset &LumoraColors::green300()
{
    static const ColorAsset asset = make("Green300");
    return asset;
}

const ColorAsset &LumoraColors::green400()
{
    static const ColorAsset asset = make("Green400");
    return asset;
}

const ColorAsset &LumoraColors::green500()
{
    static const ColorAsset asset = make("Green500");
    return asset;
}

const ColorAsset &LumoraColors::green800()
{
    static const ColorAsset asset = make("Green800");
    return asset;
}

const ColorAsset &LumoraColors::green950()
{
    static const ColorAsset asset = make("Green950");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue100()
{
    static const ColorAsset asset = make("NeutralBlue100");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue200()
{
    static const ColorAsset asset = make("NeutralBlue200");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue300()
{
    static const ColorAsset asset = make("NeutralBlue300");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue50()
{
    // This is shade 50, not 500: the two names differ by one zero, and both exist in this group.
    static const ColorAsset asset = make("NeutralBlue50");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue500()
{
    static const ColorAsset asset = make("NeutralBlue500");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue600()
{
    static const ColorAsset asset = make("NeutralBlue600");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue700()
{
    static const ColorAsset asset = make("NeutralBlue700");
    return asset;
}

const ColorAsset &LumoraColors::neutralBlue800()
{
    static const ColorAsset asset = make("NeutralBlue800");
    return asset;
}

const ColorAsset &LumoraColors::orange100()
{
    static const ColorAsset asset = make("Orange100");
    return asset;
}

const ColorAsset &LumoraColors::orange300()
{
    static const ColorAsset asset = make("Orange300");
    return asset;
}

const ColorAsset &LumoraColors::orange400()
{
    static const ColorAsset asset = make("Orange400");
    return asset;
}

const ColorAsset &LumoraColors::orange500()
{
    static const ColorAsset asset = make("Orange500");
    return asset;
}

const ColorAsset &LumoraColors::orange800()
{
    static const ColorAsset asset = make("Orange800");
    return asset;
}

const ColorAsset &LumoraColors::Lumora500()
{
    // The accessor keeps the capital letter of its asset name, where the palette accessors above
    // start in lower case.
    static const ColorAsset asset = make("Lumora500");
    return asset;
}

const ColorAsset &LumoraColors::Lumora600()
{
    static const ColorAsset asset = make("Lumora600");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileArchive()
{
    // The slash is part of one flat key: ResourceBundle::color looks up "FileTypes/fileArchive" in
    // the top-level object of the catalogue and does not descend into a nested FileTypes object.
    static const ColorAsset asset = make("FileTypes/fileArchive");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileAudio()
{
    static const ColorAsset asset = make("FileTypes/fileAudio");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileCode()
{
    static const ColorAsset asset = make("FileTypes/fileCode");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileDoc()
{
    // The same string names the document icon in LumoraResources. The two do not collide, as
    // images are looked up as files and colours as catalogue keys.
    static const ColorAsset asset = make("FileTypes/fileDoc");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileFolder()
{
    static const ColorAsset asset = make("FileTypes/fileFolder");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileFont()
{
    static const ColorAsset asset = make("FileTypes/fileFont");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileGrid()
{
    static const ColorAsset asset = make("FileTypes/fileGrid");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileIcs()
{
    static const ColorAsset asset = make("FileTypes/fileIcs");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileImage()
{
    static const ColorAsset asset = make("FileTypes/fileImage");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::filePdf()
{
    static const ColorAsset asset = make("FileTypes/filePdf");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::filePoint()
{
    static const ColorAsset asset = make("FileTypes/filePoint");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileUnknown()
{
    // An ordinary asset like the others: nothing in these accessors falls back to it when another
    // name is missing.
    static const ColorAsset asset = make("FileTypes/fileUnknown");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileVcard()
{
    static const ColorAsset asset = make("FileTypes/fileVcard");
    return asset;
}

const ColorAsset &LumoraColors::FileTypes::fileVideo()
{
    // A new file-type colour follows this pattern: a declaration in the nested struct, a
    // definition with its own static, and a name with the "FileTypes/" prefix.
    static const ColorAsset asset = make("FileTypes/fileVideo");
    return asset;
}

} // namespace Lumora
