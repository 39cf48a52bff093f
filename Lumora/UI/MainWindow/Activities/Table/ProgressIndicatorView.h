#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

class QPainter;
class QVariantAnimation;

namespace Lumora {

// The progress ring of a transfer: a full circle in the quaternary surface colour and, over
// it, the done part as an arc from 12 o'clock, clockwise, in the primary action colour; both
// strokes 2 wide, the circle inset 1 in a 12 × 12 frame. Each row's ring eases (in and out)
// from the fraction it showed to its new one; changed(rowId) asks for that row's repaint meanwhile.
class ProgressIndicatorView : public QObject {
    Q_OBJECT

public:
    static constexpr int kSide = 12;
    static constexpr int kEasingMs = 250;

    explicit ProgressIndicatorView(QObject *parent);

    // The fraction to draw now for this row heading to progress percent.
    qreal fraction(qint32 rowId, qint64 progress);
    // The running easing of a row, if any.
    const QVariantAnimation *animation(qint32 rowId) const;

    static QString tooltip(qint64 progress);
    static void paint(QPainter &painter, const QRect &frame, qreal fraction, Appearance appearance);

Q_SIGNALS:
    void changed(qint32 rowId);

private:
    void forgetIdleRings();

    struct Ring {
        qreal target = 0;
        QPointer<QVariantAnimation> animation;
    };
    QHash<qint32, Ring> m_rings;
};

} // namespace Lumora
