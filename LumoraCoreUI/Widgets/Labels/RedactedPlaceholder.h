#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QIcon>
#include <QLabel>

class QPainter;

namespace Lumora {

// The one look of content shown as a placeholder while it loads (redacted, skeleton or greyed
// rows): every line of text becomes a rounded bar of the text's length, and a picture becomes its
// own silhouette, all in one soft grey.
class RedactedPlaceholder {
public:
    RedactedPlaceholder() = delete;

    static QColor color(Appearance appearance);
    // One bar per line the text takes when wrapped to rect's width (or not wrapped), placed as the
    // alignment places the lines.
    static void paintText(QPainter &painter, const QRect &rect, const QFont &font, const QString &text,
                          Qt::Alignment alignment, bool wordWrap, Appearance appearance);
    // The picture's shape, filled with the placeholder colour.
    static void paintImage(QPainter &painter, const QRect &rect, const QIcon &icon, Appearance appearance);
};

// A label that can show its text as placeholder bars instead (rich text included: the bars
// follow its plain text).
class RedactableLabel : public QLabel {
    Q_OBJECT

public:
    explicit RedactableLabel(QWidget *parent);

    bool isRedacted() const { return m_redacted; }
    void setRedacted(bool redacted);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_redacted = false;
};

} // namespace Lumora
