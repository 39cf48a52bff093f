/*
 * Stacks an illustration, a title and, when given, a subtitle and an action button, centred in the
 * space available. The layout asks the illustration for its height at the width it offers, and
 * painting then fits the picture into whatever it was granted. The optional parts are created only
 * when passed in.
 */
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// The illustration: scaled to fit the width offered, never beyond its maximum, aspect kept.
class ContentUnavailableImage : public QWidget {
public:
    ContentUnavailableImage(QIcon image, qreal maxWidth, QWidget *parent)
        : QWidget(parent), m_image(std::move(image)), m_maxWidth(maxWidth)
    {
        // Only the proportions matter here: 400 by 300 gives 0.75. An icon without a size counts
        // as square, which also avoids dividing by zero.
        const QSize natural = m_image.actualSize(QSize(1024, 1024));
        m_aspect = natural.isEmpty() ? 1.0 : qreal(natural.height()) / natural.width();
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    // Makes the layout call heightForWidth, so the height follows as the view narrows.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // With a maximum of 200 and an aspect of 0.75, a width of 160 needs 120 and a width of 500
        // needs 150. Rounded up so that no part of a pixel row is lost.
        return int(std::ceil(std::min<qreal>(width, m_maxWidth) * m_aspect));
    }
    QSize sizeHint() const override { return {int(m_maxWidth), heightForWidth(int(m_maxWidth))}; }
    // Lets the layout squeeze the picture before anything else sets a limit on its behalf.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal width = std::min<qreal>(this->width(), m_maxWidth);
        // The widget may be wider than the maximum or shorter than it asked for, so the picture is
        // fitted into a centred frame of capped width.
        QRectF frame(0, 0, width, height());
        frame.moveCenter(QRectF(rect()).center());
        const QRectF drawn = resizableAt(QSizeF(1, m_aspect), frame);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Widened to whole pixels, since QIcon paints into an integer rectangle.
        m_image.paint(&painter, drawn.toAlignedRect());
    }

private:
    QIcon m_image;
    qreal m_maxWidth;
    qreal m_aspect = 1.0;
};

} // namespace

ContentUnavailableView::ContentUnavailableView(const QIcon &image, qreal imageMaxWidth, const QString &title,
                                               std::optional<QString> subtitle, std::optional<Action> action,
                                               QWidget *parent)
    : QWidget(parent), m_image(new ContentUnavailableImage(image, imageMaxWidth, this)),
      m_title(plainLabel(title, Font::Tokens::title3(), this))
{
    setObjectName(QStringLiteral("ContentUnavailableView"));
    m_image->setObjectName(QStringLiteral("image"));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setAlignment(Qt::AlignHCenter);
    // The title wraps in a narrow view, unlike the subtitle, which breaks only where its text
    // does.
    m_title->setWordWrap(true);
    setForeground(m_title, ColorToken::textPrimary);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(kTextSpacing);
    // The whole width, centring its own lines: held to its hint's width, a title of a few words
    // would wrap there and lose its second line.
    texts->addWidget(m_title);
    if (subtitle) {
        // Its own size: explicit line breaks make lines, nothing else wraps or cuts it.
        m_subtitle = plainLabel(*subtitle, Font::Tokens::body(), this);
        m_subtitle->setObjectName(QStringLiteral("subtitle"));
        m_subtitle->setAlignment(Qt::AlignHCenter);
        m_subtitle->setWordWrap(false);
        m_subtitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setForeground(m_subtitle, ColorToken::textPrimary);
        texts->addWidget(m_subtitle, 0, Qt::AlignHCenter);
    }
    if (action) {
        m_actionButton = new QPushButton(action->title, this);
        m_actionButton->setObjectName(QStringLiteral("action"));
        m_actionButton->setFlat(true);
        m_actionButton->setCursor(Qt::PointingHandCursor);
        setForeground(m_actionButton, ColorToken::accentPrimary);
        // With an empty function the button still appears, but a click calls nothing.
        if (action->action)
            connect(m_actionButton, &QPushButton::clicked, this, [run = std::move(action->action)] { run(); });
        texts->addWidget(m_actionButton, 0, Qt::AlignHCenter);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    // This stretch and the equal one at the end share the spare height, which centres the content
    // vertically.
    column->addStretch(1);
    column->addWidget(m_image);
    column->addLayout(texts);
    column->addStretch(1);
}

} // namespace Lumora
