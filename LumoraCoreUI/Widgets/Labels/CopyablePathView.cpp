#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Clipboard/ClipboardWriting.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QtMath>

#include <algorithm>

namespace Lumora {

namespace {
constexpr qreal kCopyablePathRadius = AppRadius::radius4;
constexpr qreal kCopyablePathBorderOpacity = 0.33;
constexpr int kCopyIconSide = 16;

// A read-only field that shows a path too long for it cut in the middle with an ellipsis, so that
// both its start and its last folder stay readable, focused or not (a dialog may give it the first
// focus). While text is selected it is a plain field whose whole text scrolls under the selection.
class ElidingPathField final : public QLineEdit {
public:
    explicit ElidingPathField(QWidget *parent) : QLineEdit(parent) {}

    QRect textArea() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        // Where the field itself draws its text: its contents, less its margins and the two
        // points it keeps on each side.
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .marginsRemoved(textMargins())
            .adjusted(2, 0, -2, 0);
    }

    // As wide as the whole path, so that where there is room it shows uncut; narrower, it is
    // cut in the middle.
    QSize sizeHint() const override
    {
        QSize hint = QLineEdit::sizeHint();
        const int chrome = width() - textArea().width();
        // Rounded up: eliding measures the text in fractions of a pixel.
        const int advance = qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
        hint.setWidth(std::max(hint.width(), chrome + advance));
        return hint;
    }

    QString shownText() const
    {
        if (hasSelectedText())
            return text();
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (hasSelectedText()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(textArea(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shownText());
    }
};
} // namespace

CopyablePathView::CopyablePathView(QString path, const LumoraLocalizable &texts,
                                   std::shared_ptr<Platform::ClipboardWriting> clipboard, QWidget *parent)
    : QWidget(parent), m_path(std::move(path)), m_clipboard(std::move(clipboard)),
      m_pathField(new ElidingPathField(this)), m_copyButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("copyablePath"));
    // A read-only field: one line, cut in the middle, selectable with the pointer and copied with
    // the usual shortcut; the text is never read as markup.
    m_pathField->setObjectName(QStringLiteral("path"));
    m_pathField->setReadOnly(true);
    m_pathField->setFrame(false);
    m_pathField->setText(m_path);
    m_pathField->setCursorPosition(0);
    m_pathField->setFont(Font::Tokens::body());
    m_pathField->setAttribute(Qt::WA_TranslucentBackground);
    m_pathField->setStyleSheet(QStringLiteral("background: transparent;"));
    // The secondary style, for the text and the icon.
    setForeground(m_pathField, ColorToken::textSecondary);

    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setAutoRaise(true);
    m_copyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icon in the secondary colour, as the path's text, for whichever appearance draws it.
    m_copyButton->setIcon(tintedIcon(LumoraResources::documentOnDocument().swiftUIImage(), ColorToken::textSecondary));
    m_copyButton->setIconSize(QSize(kCopyIconSide, kCopyIconSide));
    m_copyButton->setText(texts.pathCopiedToClipboard());
    m_copyButton->setAccessibleName(texts.pathCopiedToClipboard());
    m_copyButton->setToolTip(texts.pathCopiedToClipboard());
    connect(m_copyButton, &QToolButton::clicked, this, &CopyablePathView::copyPathToClipboard);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_pathField, 1, Qt::AlignVCenter);
    row->addWidget(m_copyButton, 0, Qt::AlignVCenter);
}

QString CopyablePathView::shownPath() const
{
    return static_cast<const ElidingPathField *>(m_pathField)->shownText();
}

void CopyablePathView::copyPathToClipboard()
{
    m_clipboard->copyText(m_path);
}

void CopyablePathView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, kCopyablePathRadius, kCopyablePathRadius);
    painter.fillPath(shape, palette().color(QPalette::Window));
    QColor border = palette().color(QPalette::PlaceholderText);
    border.setAlphaF(kCopyablePathBorderOpacity);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);
}

} // namespace Lumora
