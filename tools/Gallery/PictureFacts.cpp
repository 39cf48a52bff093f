/*
 * Measures where symbols, texts, boundaries, cards and push buttons lie in a widget tree, and
 * which texts are cut, and carries those facts inside a picture's text entries. factsUnder walks
 * the descendants of a root; each is measured in its own coordinates, and its rectangles are moved
 * into the root's. A widget given facts by setReportedFacts yields those instead, shifted to where
 * its picture is shown. writeFacts and readFacts must agree on keys, separators and field order.
 */
#include "tools/Gallery/PictureFacts.h"

#include "LumoraCoreUI/Painting/CardPainting.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "tools/Gallery/IconRects.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace Gallery {

namespace {

const char *const kReportedFacts = "galleryFacts";
// These keys are shared by writeFacts and readFacts. A picture written under another key reads
// back as an empty list, not as an error.
const QString kIconsKey = QStringLiteral("LumoraIcons");
const QString kTextsKey = QStringLiteral("LumoraTexts");
const QString kBoundariesKey = QStringLiteral("LumoraBoundaries");
const QString kCardsKey = QStringLiteral("LumoraCards");
const QString kCutKey = QStringLiteral("LumoraCut");
const QString kButtonsKey = QStringLiteral("LumoraButtons");
const QChar kEllipsis(0x2026);
// Large text by the contrast guidelines: 18 pt, or 14 pt bold, at 96 dots per inch.
constexpr int kLargeTextPixels = 24;
// 14 pt is 14 * 96 / 72 = 18.67 pixels, rounded up to 19; 18 pt is exactly 24.
constexpr int kLargeBoldTextPixels = 19;
// The models of a picture's item views are small; a larger one is walked only this far.
constexpr int kMostItemsJudged = 400;
// Sizes are whole pixels; one of rounding is not a cut.
constexpr int kCutTolerance = 1;

bool isLarge(const QFont &font)
{
    const QFontInfo info(font);
    return info.pixelSize() >= kLargeTextPixels ||
           (info.weight() >= QFont::Bold && info.pixelSize() >= kLargeBoldTextPixels);
}

bool isShownWhole(const QWidget &widget, const QRect &rect)
{
    // An empty rectangle has to be refused first: its region is empty too, so the comparison would
    // hold and report it as shown. A hidden widget has an empty visible region and fails the
    // comparison.
    return !rect.isEmpty() && widget.visibleRegion().intersected(rect) == QRegion(rect);
}

QRect labelTextRect(const QLabel &label)
{
    const QRect contents =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text()))
        return contents;
    // Plain text gets its own size, placed as the label aligns it, mirrored in right-to-left
    // layouts. Text of 140 pixels in contents of 100 is trimmed to those 100.
    const QSize size = label.fontMetrics().size(0, label.text());
    return QStyle::alignedRect(label.layoutDirection(),
                               QStyle::visualAlignment(label.layoutDirection(), label.alignment()), size, contents)
        .intersected(contents);
}

bool labelIsCut(const QLabel &label)
{
    if (label.text().contains(kEllipsis))
        return false;
    // A wrapped label is asked what height its present width needs: at 40 pixels high, a needed 41
    // passes and 42 is cut.
    if (label.wordWrap())
        return label.heightForWidth(label.width()) > label.height() + kCutTolerance;
    const QSize wanted = label.sizeHint();
    return wanted.width() > label.width() + kCutTolerance || wanted.height() > label.height() + kCutTolerance;
}

// Text its parents do not give the width it takes: drawn past a card's, a row's or a page's side.
// What a scroll area holds out of view sideways, where it scrolls sideways, is not cut. (Below a
// fold, text is scrolled or waits for a taller window: that is no cut.)
bool isClippedByItsParents(const QWidget &shown, const QRect &text)
{
    if (text.isEmpty())
        return false;
    int left = text.left();
    int right = text.right();
    int shownLeft = left;
    int shownRight = right;
    // Two spans climb the parents together, shifted into each parent's coordinates: one keeps the
    // text's full width, the other is trimmed on the way. Text at 10 to 109 in a label 120 wide,
    // placed at 50 in a card 140 wide, becomes 60 to 159 and is trimmed to 139, so the spans
    // differ and it is clipped.
    for (const QWidget *widget = &shown; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
        const bool scrollsSideways = area && widget == area->viewport() && area->horizontalScrollBar()->maximum() > 0;
        if (!scrollsSideways) {
            shownLeft = std::max(shownLeft, 0);
            shownRight = std::min(shownRight, widget->width() - 1);
        }
        left += widget->x();
        right += widget->x();
        shownLeft += widget->x();
        shownRight += widget->x();
    }
    return shownLeft != left || shownRight != right;
}

std::optional<QRect> buttonTextRect(const QAbstractButton &button)
{
    if (button.text().isEmpty())
        return std::nullopt;
    // The style works out its rectangles from an option: initFrom copies the widget's state,
    // rectangle, direction and font metrics, but not the text.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QRadioButton *>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    if (qobject_cast<const QCheckBox *>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    // Compares the exact class, so a subclass of QPushButton goes on to the whole rectangle, as
    // tool buttons do. The casts above match subclasses too.
    if (button.metaObject() == &QPushButton::staticMetaObject)
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return button.rect();
}

bool buttonIsCut(const QAbstractButton &button, const QRect &textRect)
{
    if (button.text().contains(kEllipsis) || !qobject_cast<const QPushButton *>(&button))
        return false;
    // Adds text and icon, without the gap between them. Text of 90 with an icon of 16 wants 106:
    // it fits a rectangle of 105 through the tolerance and is cut in one of 104.
    int wanted = button.fontMetrics().horizontalAdvance(button.text());
    if (!button.icon().isNull())
        wanted += button.iconSize().width();
    return wanted > textRect.width() + kCutTolerance;
}

// The frame a person finds a control by: a field's edge, a radio button's circle, a box.
std::optional<QRect> boundaryOf(const QWidget &widget)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(&widget))
        return field->hasFrame() ? std::optional(field->rect()) : std::nullopt;
    if (qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget))
        return widget.rect();
    const auto *button = qobject_cast<const QAbstractButton *>(&widget);
    if (!button)
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button);
    return std::nullopt;
}

// Whether a row is one a person acts on, not one drawn dimmed as unavailable.
bool isAvailableItem(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    return (flags & Qt::ItemIsEnabled) && (flags & Qt::ItemIsSelectable);
}

// The rows' main text, in the first column; the others are often drawn as symbols.
void addItemTexts(const QAbstractItemView &view, const QWidget *root, PictureFacts &facts)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    const QWidget *viewport = view.viewport();
    // visualRect answers in the viewport's coordinates, so the offset is taken from the viewport
    // and not from the view, whose frame and headers lie outside it.
    const QPoint offset = viewport->mapTo(root, QPoint(0, 0));
    int judged = 0;
    // A queue walks the model level by level, from the view's root index, so a view set to show
    // one branch is read from that branch.
    QList<QModelIndex> parents{view.rootIndex()};
    while (!parents.isEmpty() && judged < kMostItemsJudged) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < model->rowCount(parent) && judged < kMostItemsJudged; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // Queued before the row itself is judged, so the children of a heading that cannot be
            // selected are still read. Rows in a collapsed branch have an empty rectangle and drop
            // out below.
            if (model->hasChildren(index))
                parents << index;
            const QRect rect = view.visualRect(index);
            if (model->data(index, Qt::DisplayRole).toString().trimmed().isEmpty() || !isAvailableItem(index) ||
                !isShownWhole(*viewport, rect))
                continue;
            // An item's font and colour are not looked up: its text counts as small and its colour
            // as unknown.
            facts.texts << TextArea{rect.translated(offset), false, std::nullopt};
            ++judged;
        }
    }
}

void addWidgetFacts(const QWidget &widget, const QWidget *root, PictureFacts &facts)
{
    const QPoint offset = widget.mapTo(root, QPoint(0, 0));
    // Symbol, card and boundary come before the branches by class, whose early returns would
    // otherwise skip them for a label or button without text.
    if (const auto symbol = symbolRect(widget); symbol && isShownWhole(widget, *symbol))
        facts.icons << symbol->translated(offset);
    if (const auto card = Lumora::cardRectOf(widget); card && isShownWhole(widget, *card))
        facts.cards << card->translated(offset);
    if (const auto boundary = boundaryOf(widget); boundary && isShownWhole(widget, *boundary))
        facts.boundaries << boundary->translated(offset);
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        // A label still loading draws bars in place of its text.
        const auto *redactable = qobject_cast<const Lumora::RedactableLabel *>(label);
        if (label->text().trimmed().isEmpty() || (redactable && redactable->isRedacted()))
            return;
        const QRect text = labelTextRect(*label);
        if (isShownWhole(widget, text))
            facts.texts << TextArea{text.translated(offset), isLarge(label->font()),
                                    label->palette().color(label->foregroundRole()).rgb()};
        // labelIsCut holds the label against its own text, isClippedByItsParents the text against
        // the widgets around it; either is enough. The first looks for the ellipsis itself, so the
        // test here guards only the second.
        if (labelIsCut(*label) || (!label->text().contains(kEllipsis) && isClippedByItsParents(*label, text)))
            facts.cut << CutText{label->rect().translated(offset), label->text()};
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        // A flat button draws no frame: only its text shows, whatever its height.
        if (const auto *push = qobject_cast<const QPushButton *>(button);
            push && !push->isFlat() && isShownWhole(widget, push->rect()))
            facts.buttons << push->rect().translated(offset);
        const auto text = buttonTextRect(*button);
        if (!text)
            return;
        if (isShownWhole(widget, *text))
            facts.texts << TextArea{text->translated(offset), isLarge(button->font()), std::nullopt};
        // A framed button is cut with its frame; a flat one where its text is.
        const auto *push = qobject_cast<const QPushButton *>(button);
        const QRect shape = push && !push->isFlat() ? button->rect() : *text;
        if (buttonIsCut(*button, *text) ||
            (!button->text().contains(kEllipsis) && isClippedByItsParents(*button, shape)))
            facts.cut << CutText{button->rect().translated(offset), button->text()};
    } else if (const auto *field = qobject_cast<const QLineEdit *>(&widget)) {
        // Hidden input, such as a password, is left out, and so is a placeholder, since text() is
        // empty then.
        if (!field->text().isEmpty() && field->echoMode() == QLineEdit::Normal && isShownWhole(widget, field->rect()))
            facts.texts << TextArea{field->rect().translated(offset), isLarge(field->font()),
                                    field->palette().color(QPalette::Text).rgb()};
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(&widget)) {
        addItemTexts(*view, root, facts);
    }
}

// Where a label that holds a grab shows it: aligned in its contents as any pixmap.
QPoint picturePosition(const QWidget &widget)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    if (!label || label->pixmap().isNull())
        return {0, 0};
    // A pixmap of 200 pixels at a device pixel ratio of 2 covers 100 in the widget, and the facts
    // use widget units. Centred in contents 140 wide, it starts 20 from their left edge.
    const QSize size = label->pixmap().deviceIndependentSize().toSize();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect()).topLeft();
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

std::optional<QRect> rectFrom(const QStringList &parts)
{
    // Fields after the fourth are ignored, so entries that go on with a size mark or a cut text
    // use the same parser. A field that is no number reads as 0.
    if (parts.size() < 4)
        return std::nullopt;
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

QString rectsText(const QList<QRect> &rects)
{
    QStringList written;
    for (const QRect &rect : rects)
        written << rectText(rect);
    return written.join(QLatin1Char(' '));
}

QList<QRect> rectsFrom(const QString &text)
{
    QList<QRect> rects;
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const auto rect = rectFrom(entry.split(QLatin1Char(','))))
            rects << *rect;
    }
    return rects;
}

} // namespace

// Adds to these lists and replaces nothing. The other facts must be a different object, because
// its lists are read while these grow.
void PictureFacts::append(const PictureFacts &other, QPoint offset)
{
    for (const QRect &rect : other.icons)
        icons << rect.translated(offset);
    for (const TextArea &text : other.texts)
        texts << TextArea{text.rect.translated(offset), text.large, text.color};
    for (const QRect &rect : other.boundaries)
        boundaries << rect.translated(offset);
    for (const QRect &rect : other.cards)
        cards << rect.translated(offset);
    for (const CutText &text : other.cut)
        cut << CutText{text.rect.translated(offset), text.text};
    for (const QRect &rect : other.buttons)
        buttons << rect.translated(offset);
}

// The root has to be shown: isShownWhole works on visible regions, which are empty in a hidden
// window. The root itself is not judged, only its descendants at any depth.
PictureFacts factsUnder(const QWidget *root)
{
    PictureFacts facts;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        // Windows of their own (alerts, sheets) are pictured, and judged, on their own.
        if (!widget->isVisibleTo(root) || !widget->isEnabled() || widget->window() != root->window())
            continue;
        // Reported facts stand in for the widget's own, so nothing else is read off it. Its
        // children are separate entries of the same flat list and are still visited.
        const QVariant reported = widget->property(kReportedFacts);
        if (reported.canConvert<PictureFacts>()) {
            facts.append(reported.value<PictureFacts>(), widget->mapTo(root, picturePosition(*widget)));
            continue;
        }
        addWidgetFacts(*widget, root, facts);
    }
    return facts;
}

void setReportedFacts(QWidget *picture, const PictureFacts &facts)
{
    picture->setProperty(kReportedFacts, QVariant::fromValue(facts));
}

void writeFacts(QImage &picture, const PictureFacts &facts)
{
    picture.setText(kIconsKey, rectsText(facts.icons));
    QStringList texts;
    // An entry reads 10,20,30,40,S,00220a: rectangle, L or S for the size, and the colour only
    // where it is known. Masking drops the alpha, and leading zeros keep six digits. readFacts
    // finds the mark and the colour by position.
    for (const TextArea &text : facts.texts)
        texts << rectText(text.rect) + (text.large ? QStringLiteral(",L") : QStringLiteral(",S")) +
                     (text.color ? QStringLiteral(",%1").arg(*text.color & 0xffffff, 6, 16, QLatin1Char('0'))
                                 : QString());
    picture.setText(kTextsKey, texts.join(QLatin1Char(' ')));
    picture.setText(kBoundariesKey, rectsText(facts.boundaries));
    picture.setText(kCardsKey, rectsText(facts.cards));
    picture.setText(kButtonsKey, rectsText(facts.buttons));
    // PNG text is Latin-1: the cut texts travel percent-encoded.
    QStringList cut;
    // The encoding also hides the separators, so a text with a space or comma stays one field:
    // "Save, all" becomes Save%2C%20all.
    for (const CutText &text : facts.cut)
        cut << rectText(text.rect) + QLatin1Char(',') + QString::fromLatin1(QUrl::toPercentEncoding(text.text));
    picture.setText(kCutKey, cut.join(QLatin1Char(' ')));
}

PictureFacts readFacts(const QImage &picture)
{
    PictureFacts facts;
    facts.icons = rectsFrom(picture.text(kIconsKey));
    for (const QString &entry : picture.text(kTextsKey).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(','));
        // Shifts take the colour apart: 1a2b3c gives red 1a, green 2b and blue 3c, made opaque
        // again by qRgb. A missing mark counts as small and a missing colour as unknown.
        if (const auto rect = rectFrom(parts))
            facts.texts << TextArea{*rect, parts.size() > 4 && parts[4] == QLatin1String("L"),
                                    parts.size() > 5 ? std::optional(qRgb(parts[5].toUInt(nullptr, 16) >> 16,
                                                                          (parts[5].toUInt(nullptr, 16) >> 8) & 0xff,
                                                                          parts[5].toUInt(nullptr, 16) & 0xff))
                                                     : std::nullopt};
    }
    facts.boundaries = rectsFrom(picture.text(kBoundariesKey));
    facts.cards = rectsFrom(picture.text(kCardsKey));
    facts.buttons = rectsFrom(picture.text(kButtonsKey));
    for (const QString &entry : picture.text(kCutKey).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(','));
        if (const auto rect = rectFrom(parts))
            facts.cut << CutText{*rect, parts.size() > 4 ? QUrl::fromPercentEncoding(parts[4].toLatin1()) : QString()};
    }
    return facts;
}

} // namespace Gallery
