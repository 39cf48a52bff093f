#pragma once

#include "Lumora/UI/MainWindow/Storage/StoragePageState.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"

#include <memory>

class QLabel;

namespace Lumora {

class Spinner;
class StorageBarView;
class StorageItemCell;

// The usage section of the storage page: the volume's name in bold with, on the right, a spinner
// while loading or the used and total sizes; the bar; then one legend row per part.
class StorageSectionView : public FormSection {
    Q_OBJECT

public:
    // The summary: used and total bytes, or none while loading.
    using StorageData = std::optional<StorageUsage>;

    StorageSectionView(const QString &title, const StorageData &storageData, const QList<StorageItem> &items,
                       const LumoraLocalizable &texts, std::shared_ptr<Platform::Clock> clock, QWidget *parent);

    void configure(const QString &title, const StorageData &storageData, const QList<StorageItem> &items);

    QLabel *titleLabel() const { return m_title; }
    QLabel *usageLabel() const { return m_usage; }
    Spinner *spinner() const { return m_spinner; }
    StorageBarView *bar() const { return m_bar; }
    StorageItemCell *cell(int index) const { return m_cells.value(index); }

private:
    LumoraLocalizable m_texts;
    QLabel *m_title;
    Spinner *m_spinner;
    QLabel *m_usage;
    StorageBarView *m_bar;
    QList<StorageItemCell *> m_cells;
};

} // namespace Lumora
