#include "LumoraCoreUI/Widgets/Labels/CopyablePathView.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Clipboard/ClipboardWriting.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace Lumora {

namespace {
constexpr qreal kCopyablePathRadius = AppRadius::radius4;
constexpr qreal kCopyablePathBorderOpacity = 0.33;
} // namespace

CopyablePathView::CopyablePathView(QString path, const LumoraLocalizable &texts,
                                   std::shared_ptr<Platform::ClipboardWriting> clipboard, QWidget *parent)
    : QWidget(parent), m_path(std::move(path)), m_clipboard(std::move(clipboard)), m_pathField(new QLineEdit(this)),
      m_copyButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("copyablePath"));
    // A read-only field: one line, cut at the trailing end, selectable with the pointer and
    // copied with the usual shortcut; the text is never read as markup.
    m_pathField->setObjectName(QStringLiteral("path"));
    m_pathField->setReadOnly(true);
    m_pathField->setFrame(false);
    m_pathField->setText(m_path);
    m_pathField->setCursorPosition(0);
    m_pathField->setFont(Font::Tokens::bodyEmphasized());
    m_pathField->setAttribute(Qt::WA_TranslucentBackground);
    m_pathField->setStyleSheet(QStringLiteral("background: transparent;"));

    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    m_copyButton->setAutoRaise(true);
    m_copyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_copyButton->setIcon(tintedIcon(LumoraResources::documentOnDocument().swiftUIImage(), ColorToken::textPrimary));
    m_copyButton->setIconSize(QSize(16, 16));
    m_copyButton->setText(texts.pathCopiedToClipboard());
    m_copyButton->setAccessibleName(texts.pathCopiedToClipboard());
    m_copyButton->setToolTip(texts.pathCopiedToClipboard());
    connect(m_copyButton, &QToolButton::clicked, this, &CopyablePathView::copyPathToClipboard);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_pathField, 1, Qt::AlignVCenter);
    row->addWidget(m_copyButton, 0, Qt::AlignVCenter);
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
