#pragma once

#include <QDialog>

#include <exception>
#include <functional>

class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LoadingButton;
class RemoveSynchroConfirmationViewModel;

// The sheet that asks before one synchronisation is removed, and removes it. Window-modal over
// `window`, deleted when it closes; the presenter opens it with open():
//
//     auto *sheet = new RemoveSynchroConfirmationView(container, synchroDbId, completion, window);
//     sheet->open();
//
// Cancel is the default button. Remove records "delete" as a drive-management event and sends the
// removal; while it runs, Remove ignores presses and Cancel, Escape and the close button do
// nothing. Once the engine answered, the sheet closes and, on a later turn, `completion` runs
// exactly once: with none on success, with the request's error on failure. Cancel before that
// closes the sheet without a request and without calling `completion`. The completion is queued
// on `window`, so it never runs once that window is gone.
class RemoveSynchroConfirmationView final : public QDialog {
    Q_OBJECT

public:
    using Completion = std::function<void(std::exception_ptr failure)>;

    RemoveSynchroConfirmationView(QuorvantixDI::SimpleResolvable &container, qint32 synchroDbId, Completion completion,
                                  QWidget *window);

    RemoveSynchroConfirmationViewModel *viewModel() const { return m_viewModel; }
    LoadingButton *removeButton() const { return m_remove; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Ignored while the removal runs.
    void reject() override;

private:
    void refresh();
    void finish(std::exception_ptr failure);

    RemoveSynchroConfirmationViewModel *m_viewModel;
    Completion m_completion;
    LoadingButton *m_remove;
    QPushButton *m_cancel;
};

} // namespace Lumora
