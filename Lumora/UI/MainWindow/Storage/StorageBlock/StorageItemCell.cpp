/*
 * Builds a legend row from a coloured dot, a title and a size, and refills it when the part
 * changes. The constructor creates and lays out the children once, then hands over to setItem,
 * which writes the size, its redaction and the row's accessible texts.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItemCell.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Lumora {

namespace {

// The part's colour; decoration only, never read out.
class StorageItemDot : public QWidget {
public:
    StorageItemDot(StandardColor color, QWidget *parent) : QWidget(parent), m_color(color)
    {
        setObjectName(QStringLiteral("dot"));
        setFixedSize(StorageItemCell::kDotSide, StorageItemCell::kDotSide);
        setAccessibleName(QString());
    }
    void setColor(StandardColor color)
    {
        m_color = color;
        // Storing the colour draws nothing; this schedules the repaint that shows it.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(asColor(m_color).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    StandardColor m_color;
};

} // namespace

StorageItemCell::StorageItemCell(const StorageItem &item, const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_texts(texts), m_item(item), m_dot(new StorageItemDot(item.color, this)),
      m_title(plainLabel(item.title, Font::Tokens::body(), this)), m_size(new RedactableLabel(this))
{
    setObjectName(QStringLiteral("StorageItemCell_") + item.id());
    m_title->setObjectName(QStringLiteral("title"));
    setForeground(m_title, ColorToken::textPrimary);
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setTextFormat(Qt::PlainText);
    m_size->setFont(Font::Tokens::body());
    m_size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setForeground(m_size, ColorToken::textSecondary);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(AppPadding::padding8);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    // The stretch gives the title the spare width, which pushes the size to the right edge.
    row->addWidget(m_title, 1);
    row->addWidget(m_size, 0);
    // Fills in the size and the row's accessible texts, which nothing above has set.
    setItem(item);
}

void StorageItemCell::setItem(const StorageItem &item)
{
    m_item = item;
    // m_dot is held as a plain QWidget because the dot's class is local to this file; the
    // constructor makes nothing else, so the cast holds.
    static_cast<StorageItemDot *>(m_dot)->setColor(item.color);
    m_title->setText(item.title);
    m_size->setText(item.sizeText());
    // A size of 0 is known and shown as it is; only a missing one has its placeholder redacted.
    m_size->setRedacted(!item.usedBytes);
    // One element for the title and the size; an unknown size reads as the loading hint.
    setAccessibleName(item.title);
    setAccessibleDescription(item.usedBytes ? item.sizeText() : m_texts.storageLoadingHint());
}

} // namespace Lumora
