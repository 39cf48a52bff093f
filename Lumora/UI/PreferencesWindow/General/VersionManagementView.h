/*
 * Declares the widget for the update row, which keeps no update state itself: it draws what its
 * model holds and passes show, hide and click on to it.
 */
#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class LabelContainerView;
class PreferencesRepository;
class UpdaterRequesting;
class VersionManagementModel;

// The update row: whether a version is on offer, and the button that installs it.
class VersionManagementView final : public QWidget {
    Q_OBJECT

public:
    VersionManagementView(std::shared_ptr<UpdaterRequesting> updater, PreferencesRepository &repository,
                          const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    VersionManagementModel &model() const { return *m_model; }
    QPushButton *updateButton() const { return m_updateButton; }
    GenericErrorAlert *errorAlert() const { return m_errorAlert; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Redraws the whole row from the model, so it can run after any change.
    void refresh();

    // Kept as a member because refresh() needs the texts after construction.
    LumoraLocalizable m_texts;
    VersionManagementModel *m_model;
    LabelContainerView *m_labels;
    QPushButton *m_updateButton;
    // Null until the constructor's body creates it from the model's binding.
    GenericErrorAlert *m_errorAlert = nullptr;
};

} // namespace Lumora
