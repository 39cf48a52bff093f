/*
 * Builds the fonts behind the two token families from the text styles. Font's tokens start from
 * the style's own font and change at most its weight, while SystemFont's emphasized tokens take
 * the general system font and borrow only the style's size. The macro defines each accessor, which
 * returns a reference to a font kept from its first call, so a later change of the application
 * font does not reach it.
 */
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QFontDatabase>

namespace Lumora {

namespace {

// Takes the font by value, so that emphasizing a shared token such as title2() leaves that token's
// own weight alone.
QFont withWeight(QFont font, QFont::Weight weight)
{
    font.setWeight(weight);
    return font;
}

} // namespace

QFont SystemFont::preferredFont(TextStyle style, QFont::Weight weight)
{
    // Qualified, because the bare name would find this method, which also wants a weight.
    const QFont styleFont = Lumora::preferredFont(style);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A QFont holds its size in points or in pixels, and pointSizeF is -1 when it was set in
    // pixels. The unit in use is carried over, since a size of zero or less is not a valid one to
    // set.
    if (styleFont.pointSizeF() > 0)
        font.setPointSizeF(styleFont.pointSizeF());
    else
        font.setPixelSize(styleFont.pixelSize());
    font.setWeight(weight);
    return font;
}

QFont SystemFont::titleBarFont(int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // Replaces the size the system gives its title font, so the result depends on the argument
    // alone.
    font.setPixelSize(pixelSize);
    font.setWeight(Weight::emphasized);
    return font;
}

// One function-local static per token: made once, whichever thread reads it first. A token made
// from another token reads that one first, so both exist afterwards.
#define LUMORA_FONT_TOKEN(owner, name, expression)                                                                     \
    const QFont &owner::Tokens::name()                                                                                 \
    {                                                                                                                  \
        static const QFont font = expression;                                                                          \
        return font;                                                                                                   \
    }

// The expression is compiled inside the owner's member, so Weight means the owner's Weight. A bare
// preferredFont here is Lumora's, as Font has no such member; in a SystemFont token it would find
// SystemFont::preferredFont, so the calls below spell out which one they want.
LUMORA_FONT_TOKEN(Font, largeTitleEmphasized, withWeight(preferredFont(TextStyle::largeTitle), Weight::emphasized))
LUMORA_FONT_TOKEN(Font, titleEmphasized, withWeight(preferredFont(TextStyle::title1), Weight::emphasized))
LUMORA_FONT_TOKEN(Font, title2, preferredFont(TextStyle::title2))
LUMORA_FONT_TOKEN(Font, title2Emphasized, withWeight(title2(), Weight::emphasized))
LUMORA_FONT_TOKEN(Font, title3, preferredFont(TextStyle::title3))
LUMORA_FONT_TOKEN(Font, title3Emphasized, withWeight(title3(), Weight::emphasized))
LUMORA_FONT_TOKEN(Font, headline, preferredFont(TextStyle::headline))
LUMORA_FONT_TOKEN(Font, body, preferredFont(TextStyle::body))
LUMORA_FONT_TOKEN(Font, bodyEmphasized, withWeight(body(), Weight::emphasized))
LUMORA_FONT_TOKEN(Font, callout, preferredFont(TextStyle::callout))
LUMORA_FONT_TOKEN(Font, subheadline, preferredFont(TextStyle::subheadline))
LUMORA_FONT_TOKEN(Font, subheadlineEmphasized, withWeight(subheadline(), QFont::DemiBold))

LUMORA_FONT_TOKEN(SystemFont, largeTitleEmphasized,
                  SystemFont::preferredFont(TextStyle::largeTitle, Weight::emphasized))
LUMORA_FONT_TOKEN(SystemFont, title3Emphasized, SystemFont::preferredFont(TextStyle::title3, Weight::emphasized))
LUMORA_FONT_TOKEN(SystemFont, headline, Lumora::preferredFont(TextStyle::headline))
LUMORA_FONT_TOKEN(SystemFont, body, Lumora::preferredFont(TextStyle::body))
LUMORA_FONT_TOKEN(SystemFont, bodyEmphasized, SystemFont::preferredFont(TextStyle::body, Weight::emphasized))
LUMORA_FONT_TOKEN(SystemFont, subheadline, Lumora::preferredFont(TextStyle::subheadline))

#undef LUMORA_FONT_TOKEN

} // namespace Lumora
