#pragma once

#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ElidedButton;
class FormNavigationCell;
class GenericErrorAlert;
class SheetSlot;
class SynchroModePicker;
class SyncedLumoraViewModel;
struct MainWindowScreenServices;

// The page of one synchronised drive: where its main synchronisation is, which folders it
// leaves out, its mode, its advanced synchronisations and its removal; without a main
// synchronisation, the offer to create one. The sections of the synchronised state are built
// again when the main synchronisation changes, and refreshed in place otherwise.
class SyncedLumoraView final : public QWidget {
    Q_OBJECT

public:
    // The creator factory makes the creator of each creation Enable starts.
    SyncedLumoraView(QuorvantixDI::SimpleResolvable &container, UIDrive drive, qint64 userDbId,
                     SyncCreatorFactory creatorFactory, QWidget *parent);
    ~SyncedLumoraView() override;

    SyncedLumoraViewModel *viewModel() const { return m_viewModel; }
    GenericErrorAlert *errorAlert() const { return m_errorAlert; }
    RemoveSynchroConfirmationView *removalSheet() const;
    SynchroConfigurationFlowViewController *flowSheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeHeader(const MainWindowScreenServices &services);
    QWidget *makeSynchronisedSections();
    QWidget *makeNotSynchronisedSections();
    QWidget *makeAdvancedSection(QWidget *parent);
    void refresh();
    void rebuildIfNeeded();
    void presentSheets();

    QuorvantixDI::SimpleResolvable &m_container;
    SyncedLumoraViewModel *m_viewModel;
    LumoraLocalizable m_texts;
    GenericErrorAlert *m_errorAlert;
    QVBoxLayout *m_form;
    QWidget *m_body = nullptr;
    // Which state the body shows: none for not synchronised, else the main synchronisation's id.
    std::optional<std::optional<qint64>> m_builtFor;
    QPointer<ElidedButton> m_computerLocation;
    QPointer<QLabel> m_exclusionSummary;
    QPointer<QPushButton> m_manage;
    QPointer<SynchroModePicker> m_picker;
    QPointer<QWidget> m_applyingRow;
    SheetSlot *m_removalSheet = nullptr;
    SheetSlot *m_flowSheet = nullptr;
};

} // namespace Lumora
