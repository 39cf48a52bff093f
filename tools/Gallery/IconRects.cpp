/*
 * Finds where the symbols under a widget are drawn, in that widget's coordinates. A widget that
 * carries a reported list answers with that list; otherwise a label or button is asked, and its
 * position is worked out from the way it lays out its icon. Where the position cannot be told,
 * nothing is returned.
 */
#include "tools/Gallery/IconRects.h"

#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"

#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVariant>

namespace Gallery {

namespace {

// The dynamic property through which setReportedIconRects hands its list to iconRectsUnder.
const char *const kReportedIconRects = "galleryIconRects";
// Larger pixmaps are illustrations and pictures, not symbols.
constexpr int kLargestSymbol = 48;
// Where Qt's push button puts the icon beside its text.
constexpr int kPushButtonIconSpacing = 4;

// A 16 by 16 symbol in a 40 by 30 area at the origin gets (12, 7).
QRect centred(QSize size, const QRect &area)
{
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2, size.width(),
            size.height()};
}

// Scaled contents are left out because the pixmap's own size then says nothing about the size
// drawn. A side of exactly 48 still counts as a symbol.
std::optional<QRect> labelSymbol(const QLabel &label)
{
    const QPixmap pixmap = label.pixmap();
    if (pixmap.isNull() || label.hasScaledContents())
        return std::nullopt;
    const QSize size = pixmap.deviceIndependentSize().toSize();
    if (size.width() > kLargestSymbol || size.height() > kLargestSymbol)
        return std::nullopt;
    return QStyle::alignedRect(label.layoutDirection(),
                               QStyle::visualAlignment(label.layoutDirection(), label.alignment()), size,
                               label.contentsRect());
}

// The order of the cases matters: an icon without text is centred whatever the button's class, and
// only then do the layouts with text beside the icon apply.
std::optional<QRect> buttonSymbol(const QAbstractButton &button)
{
    if (button.icon().isNull())
        return std::nullopt;
    const QSize size = button.iconSize();
    const auto *tool = qobject_cast<const QToolButton *>(&button);
    if (button.text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return centred(size, button.rect());
    if (qobject_cast<const Lumora::BorderlessButton *>(&button))
        return centred(size, QRect(2, 0, size.width(), button.height()));
    // A 16-pixel icon is centred in a strip 24 wide, so it starts at x = 4.
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        return centred(size, QRect(0, 0, size.width() + 8, button.height()));
    // The exact class is compared, not a cast, because a subclass may paint its icon elsewhere.
    if (button.metaObject() != &QPushButton::staticMetaObject)
        return std::nullopt;
    // The icon and the text are centred together in the button's contents, as the style draws them.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // With a 16-pixel icon and 60 pixels of text the label is 80 wide; in contents 100 wide the
    // icon starts 10 pixels in.
    const int labelWidth =
        size.width() + kPushButtonIconSpacing + button.fontMetrics().horizontalAdvance(button.text());
    return QRect(contents.x() + (contents.width() - labelWidth) / 2,
                 contents.y() + (contents.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace

QList<QRect> iconRectsUnder(const QWidget *root)
{
    QList<QRect> rects;
    // The root itself is not among its children, so a symbol it draws itself is not found.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // A widget of another window (an alert over the picture's) is not in the picture.
        if (!widget->isVisibleTo(root) || !widget->isEnabled() || widget->window() != root->window())
            continue;
        std::optional<QRect> symbol;
        // A valid property replaces the widget's own symbol, even when its list is empty, and its
        // rectangles skip the visibility test below.
        const QVariant reported = widget->property(kReportedIconRects);
        if (reported.isValid()) {
            for (const QVariant &rect : reported.toList())
                rects << rect.toRect().translated(widget->mapTo(root, QPoint(0, 0)));
            continue;
        }
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            symbol = labelSymbol(*label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            symbol = buttonSymbol(*button);
        // A symbol scrolled away or covered in part is not judged.
        if (symbol && !symbol->isEmpty() && widget->visibleRegion().intersected(*symbol) == QRegion(*symbol))
            rects << symbol->translated(widget->mapTo(root, QPoint(0, 0)));
    }
    return rects;
}

// The rectangles are in the picture's own coordinates. A second call replaces the first list.
void setReportedIconRects(QWidget *picture, const QList<QRect> &rects)
{
    QVariantList list;
    for (const QRect &rect : rects)
        list << rect;
    picture->setProperty(kReportedIconRects, list);
}

} // namespace Gallery
