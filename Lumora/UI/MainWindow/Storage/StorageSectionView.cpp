/*
 * Assembles the usage section from a header, the bar and the legend rows. The constructor builds
 * each widget once and ends in configure, which later calls use to push a new name, summary and
 * item list into the same widgets. Whether the summary is present decides between spinner and
 * usage text.
 */
#include "Lumora/UI/MainWindow/Storage/StorageSectionView.h"

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarView.h"
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItemCell.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

StorageSectionView::StorageSectionView(const QString &title, const StorageData &storageData,
                                       const QList<StorageItem> &items, const LumoraLocalizable &texts,
                                       std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : FormSection(parent), m_texts(texts), m_title(plainLabel(title, Font::Tokens::bodyEmphasized(), this)),
      m_spinner(new Spinner(std::move(clock), Spinner::kSmall, this)),
      m_usage(plainLabel(QString(), Font::Tokens::body(), this)), m_bar(new StorageBarView(items, texts, this))
{
    setObjectName(QStringLiteral("StorageSectionView"));
    m_title->setObjectName(QStringLiteral("title"));
    // As tall as the spinner, so the bar stays put when the sizes come.
    m_title->setMinimumHeight(Spinner::kSmall);
    setForeground(m_title, ColorToken::textPrimary);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_usage->setObjectName(QStringLiteral("storageUsageLabel"));
    m_usage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setForeground(m_usage, ColorToken::textSecondary);

    auto *header = new QHBoxLayout;
    header->setSpacing(AppPadding::padding8);
    // The title takes the spare width, which keeps the spinner and the usage text at the right.
    header->addWidget(m_title, 1);
    header->addWidget(m_spinner, 0, Qt::AlignVCenter);
    header->addWidget(m_usage, 0);
    auto *summary = new QVBoxLayout;
    summary->setSpacing(AppPadding::padding8);
    summary->addLayout(header);
    summary->addWidget(m_bar);
    // Header and bar go in as one row with their own spacing; each legend cell is a row of its
    // own.
    rows()->addLayout(summary);
    // The number of cells is fixed here; configure refills them by index and adds none.
    for (const StorageItem &item : items) {
        auto *cell = new StorageItemCell(item, m_texts, this);
        rows()->addWidget(cell);
        m_cells << cell;
    }
    // Sets the visibility of the spinner and the usage text, which the steps above leave open.
    configure(title, storageData, items);
}

void StorageSectionView::configure(const QString &title, const StorageData &storageData,
                                   const QList<StorageItem> &items)
{
    m_title->setText(title);
    m_spinner->setVisible(!storageData);
    m_usage->setVisible(storageData.has_value());
    // Without a summary the label keeps its old text, which stays unseen because the label is
    // hidden.
    if (storageData) {
        m_usage->setText(m_texts.storageUsageLabel(formattedStorageSize(storageData->usedBytes),
                                                   formattedStorageSize(storageData->availableBytes)));
    }
    m_bar->setItems(items);
    // The page's parts never change, only their sizes.
    for (int index = 0; index < m_cells.size() && index < items.size(); ++index)
        m_cells[index]->setItem(items[index]);
}

} // namespace Lumora
