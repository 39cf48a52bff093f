#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QImage;
class QWidget;

namespace Gallery {

// Text drawn in a rectangle; large text (24 px, or 19 px bold) needs less contrast. Where the
// widget tells its text colour, the check also takes it: small text's antialiased strokes never
// reach their colour in any pixel.
struct TextArea {
    QRect rect;
    bool large = false;
    std::optional<QRgb> color;
};

// Text that does not fit where it is shown and is not elided: a person reads only part of it.
struct CutText {
    QRect rect;
    QString text;
};

// What a picture shows besides its pixels, read off the widgets it was drawn from and kept in the
// PNG, so that the check judges a written picture, rendered or planted, without the widgets:
// where its symbols, texts, control boundaries, cards and push buttons are, and which texts are cut.
struct PictureFacts {
    QList<QRect> icons;
    QList<TextArea> texts;
    QList<QRect> boundaries;
    QList<QRect> cards;
    QList<CutText> cut;
    QList<QRect> buttons;

    void append(const PictureFacts &other, QPoint offset);
};

// The facts of the enabled, visible widgets under a widget, in its coordinates. A widget that holds
// a picture of other widgets (a grab) names their facts itself with setReportedFacts.
PictureFacts factsUnder(const QWidget *root);
void setReportedFacts(QWidget *picture, const PictureFacts &facts);

void writeFacts(QImage &picture, const PictureFacts &facts);
PictureFacts readFacts(const QImage &picture);

} // namespace Gallery

Q_DECLARE_METATYPE(Gallery::PictureFacts)
