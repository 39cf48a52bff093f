/*
 * Remembers for each row the fraction its ring is heading to and the animation taking it there.
 * Asking for a row's fraction is also what starts an easing, when the progress differs from the
 * last one given. While it runs, each new value emits changed, and asking again with the same
 * progress returns the value in between. Drawing is static and takes that fraction as it is handed
 * over.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ProgressIndicatorView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <QPainter>
#include <QPen>
#include <QVariantAnimation>

namespace Lumora {

namespace {
constexpr qreal kRingLineWidth = 2;
constexpr qreal kRingInset = 1;
// Rings not asked for are forgotten past this many, so a long session keeps few.
constexpr qsizetype kKeptRings = 512;
} // namespace

ProgressIndicatorView::ProgressIndicatorView(QObject *parent) : QObject(parent)
{
}

qreal ProgressIndicatorView::fraction(qint32 rowId, qint64 progress)
{
    // Progress outside 0 to 100 is held at the ends: 45 gives 0.45, 150 gives 1.
    const qreal target = qBound<qreal>(0, qreal(progress) / 100.0, 1);
    auto found = m_rings.find(rowId);
    if (found == m_rings.end()) {
        // Done before the insertion, so the new row is not dropped at once. If all rings are
        // easing, none is removed and the hash grows past the limit.
        if (m_rings.size() >= kKeptRings)
            forgetIdleRings();
        // A row seen for the first time starts at its target, with no easing up from zero.
        m_rings.insert(rowId, Ring{target, nullptr});
        return target;
    }
    Ring &ring = *found;
    if (ring.target != target) {
        // A new target during an easing starts from the value now shown: halfway from 0.2 to 0.6
        // that is 0.4, so a move to 0.8 runs from 0.4 without a jump.
        const qreal from = ring.animation ? ring.animation->currentValue().toReal() : ring.target;
        if (ring.animation)
            ring.animation->stop();
        auto *animation = new QVariantAnimation(this);
        animation->setStartValue(from);
        animation->setEndValue(target);
        animation->setDuration(kEasingMs);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        // Captures the row's id and not its ring, because a hash may move its entries when it
        // grows.
        connect(animation, &QVariantAnimation::valueChanged, this, [this, rowId] { Q_EMIT changed(rowId); });
        // The animation deletes itself when it ends, which clears the ring's QPointer; from then
        // on the target is returned.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        ring.target = target;
        ring.animation = animation;
    }
    return ring.animation ? ring.animation->currentValue().toReal() : ring.target;
}

void ProgressIndicatorView::forgetIdleRings()
{
    // A ring still easing keeps its place, or it would jump to its target.
    m_rings.removeIf([](const auto &entry) { return entry.value().animation.isNull(); });
}

const QVariantAnimation *ProgressIndicatorView::animation(qint32 rowId) const
{
    const auto found = m_rings.find(rowId);
    return found == m_rings.end() ? nullptr : found->animation.data();
}

// Only the %1 is replaced, so 45 gives "45%". The number is not clamped as the ring's fraction is.
QString ProgressIndicatorView::tooltip(qint64 progress)
{
    return QStringLiteral("%1%").arg(progress);
}

void ProgressIndicatorView::paint(QPainter &painter, const QRect &frame, qreal fraction, Appearance appearance)
{
    // The strokes are centred on the circle, so they reach the frame's edge.
    const QRectF circle = QRectF(frame).adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen background(asColor(ColorToken::surfaceQuaternary).resolved(appearance), kRingLineWidth);
    background.setCapStyle(Qt::FlatCap);
    painter.setPen(background);
    painter.drawEllipse(circle);
    if (fraction > 0) {
        QPen arc(asColor(ColorToken::actionPrimary).resolved(appearance), kRingLineWidth);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        // Qt's angles run counter-clockwise from 3 o'clock in sixteenths of a degree.
        const int span = -qRound(qBound<qreal>(0, fraction, 1) * 360 * 16);
        // The start is 12 o'clock, and a negative span runs clockwise: a fraction of 0.25 gives
        // -1440, a quarter turn.
        painter.drawArc(circle, 90 * 16, span);
    }
    painter.restore();
}

} // namespace Lumora
