#pragma once

#include "LumoraCoreUI/Tokens/AppPadding.h"

#include <QWidget>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ContentUnavailableView;
class FormSection;
class InformationBlockContentView;
class CurrentSynchroProviding;
class StorageSectionView;
class StorageViewModel;

// The storage tab: how the volume holding the current synchronisation's folder is used, and a
// block leading to the drive's page in the preferences, where space can be freed; or, when the
// volume cannot be read, a message with "Retry".
class StorageView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kMissingVolumeImageMaxWidth = 100;
    static constexpr int kSectionSpacing = AppPadding::padding16;

    StorageView(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~StorageView() override;

    StorageViewModel *viewModel() const { return m_model; }
    QWidget *form() const { return m_form; }
    StorageSectionView *section() const { return m_section; }
    FormSection *syncBlock() const { return m_syncBlock; }
    ContentUnavailableView *missingVolume() const { return m_missingVolume; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();

    StorageViewModel *m_model;
    QWidget *m_form;
    StorageSectionView *m_section;
    FormSection *m_syncBlock;
    ContentUnavailableView *m_missingVolume;
};

} // namespace Lumora
