/*
 * Shows an item's icon and name over a rounded background that the widget paints itself. The
 * constructor takes the path once and derives the icon, name, tooltip and accessible name from it;
 * there is no setter, so a different item needs a new chip. Afterwards the name label's elision
 * signal switches the accessible name between the short name and the whole path.
 */
#include "Lumora/UI/MainWindow/Shared/Errors/PathInfoChipView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/FileTypeView.h"
#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {
constexpr int kChipIconSide = 16;
constexpr int kChipSpacing = 4;
constexpr int kChipHorizontalPadding = 8;
constexpr int kChipVerticalPadding = 4;
constexpr qreal kChipRadius = 4;

} // namespace

// The initialisers read m_pathInfo, not the parameter, which has already been moved from;
// m_pathInfo must therefore stay declared before m_icon. A directory skips the extension lookup,
// so a folder called photos.zip still gets the folder icon.
PathInfoChipView::PathInfoChipView(ErrorCellView::PathInfo pathInfo, QWidget *parent)
    : QWidget(parent), m_pathInfo(std::move(pathInfo)),
      m_icon(new FileTypeView(m_pathInfo.nodeType == NodeType::directory ? FileTypeRepresentation::folder()
                                                                         : m_pathInfo.fileTypeRepresentation(),
                              this)),
      m_name(new ElidedLabel(Qt::ElideMiddle, this))
{
    setObjectName(QStringLiteral("PathInfoChipView"));
    setAccessibleName(m_pathInfo.name());
    setFont(Font::Tokens::body());
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(kChipIconSide, kChipIconSide);
    m_name->setObjectName(QStringLiteral("name"));
    // The whole path is the tooltip wherever the pointer rests, and what a screen reader says
    // once the name is cut.
    connect(m_name, &ElidedLabel::elidedChanged, this,
            [this](bool elided) { setAccessibleName(elided ? m_pathInfo.path : m_pathInfo.name()); });
    m_name->setFullText(m_pathInfo.name());
    m_name->setWholeText(m_pathInfo.path);
    setToolTip(plainToolTip(m_pathInfo.path));
    setForeground(m_name, ColorToken::textPrimary);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kChipHorizontalPadding, kChipVerticalPadding, kChipHorizontalPadding, kChipVerticalPadding);
    row->setSpacing(kChipSpacing);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    // The name takes the width left beside the fixed icon, and so is the part that shrinks in a
    // narrow row.
    row->addWidget(m_name, 1, Qt::AlignVCenter);
}

void PathInfoChipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Antialiasing, set above, keeps the curved corners smooth; the area outside them is left
    // unpainted.
    shape.addRoundedRect(QRectF(rect()), kChipRadius, kChipRadius);
    painter.fillPath(shape, palette().color(QPalette::Window));
}

} // namespace Lumora
