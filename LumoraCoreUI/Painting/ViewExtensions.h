#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRectF>

class QAbstractScrollArea;
class QLabel;
class QWidget;

namespace Lumora {

class PlatformFeatures;
enum class ColorToken;
struct DynamicColor;

// A label for data or caller text: shown literally, never as markup.
QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent);
// A tool tip (widget's or model's) that shows the text as it is: Qt takes a text that looks like
// markup as rich text, so such a text is escaped.
QString plainToolTip(const QString &text);
// The text's width in the font on the widget's screen, rounded up: a text whose advance rounds
// down would be cut (elided) in the very width it asked for.
int textWidthRoundedUp(const QString &text, const QFont &font, const QWidget &on);
// Draws the widget's text in a colour token, in the appearance of its palette now; disabled, it
// keeps the palette's disabled text colour.
void setForeground(QWidget *widget, ColorToken token);
void setForeground(QWidget *widget, const DynamicColor &color);
// Gives a palette role a colour; a text role (window, widget or button text) only in the active
// and inactive groups, so that a disabled widget keeps the palette's disabled text and looks it.
void setRoleColor(QPalette &palette, QPalette::ColorRole role, const QColor &color);

// Where an image of imageSize is drawn when made resizable at a frame: scaled to fit (aspect
// kept) and centred in it. A square image in a 20 × 10 frame is drawn 10 × 10.
QRectF resizableAt(QSizeF imageSize, const QRectF &frame);

// A monochrome symbol drawn in one colour, at the given size in points and pixel ratio. The
// symbol keeps its proportions: scaled to fit and centred in a pixmap of that size.
QPixmap tintedPixmap(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio = 1.0);
// The symbol as an icon, for widgets that keep one (tool buttons, actions): drawn through
// tintedPixmap in the token's colour for the application's appearance whenever it is drawn.
QIcon tintedIcon(const QIcon &symbol, ColorToken token);

// The look of the preference and detail forms: the grouped style where the system has it
// (sections on rounded surfaces, the form's own insets), else 24 points of padding all round.
// Returns the form.
inline constexpr int kUngroupedFormPadding = AppPadding::padding24;
inline constexpr int kGroupedFormInset = 20;
QWidget *groupedFormatStyle(QWidget *form, const PlatformFeatures &features);
// Whether a form was given the grouped style.
bool hasGroupedFormStyle(const QWidget *form);

// Scroll areas here never bounce, whatever their content: nothing to change.
QAbstractScrollArea *scrollBounceBehaviorBasedOnSize(QAbstractScrollArea *scrollArea);

} // namespace Lumora
