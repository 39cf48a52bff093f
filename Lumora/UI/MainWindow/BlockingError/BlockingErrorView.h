#pragma once

#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "Platform/Reactive/Cancellable.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class BlockingErrorViewModel;
class DriveLabel;
class GenericErrorAlert;
class LocalizedTextLookup;
class LumoraLocalizable;

// The main window's pane for a synchronisation that cannot run, bound to its view model: the
// drive with the error's badge, the error's texts, and one action by kind: the drive's web page,
// the shop, a restart of the synchronisation or a new sign-in.
class BlockingErrorView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = AppRadius::radius16;

    // The view model resolves its services (see BlockingErrorViewModel).
    BlockingErrorView(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~BlockingErrorView() override;

    BlockingErrorViewModel &viewModel() const { return *m_model; }
    const UIBlockingError &blockingError() const;
    bool isConverting() const;
    bool isShowingGenericError() const;
    bool buttonIsEnabled() const;

    DriveLabel *driveLabel() const { return m_driveLabel; }
    QPushButton *actionButton() const { return m_actionButton; }
    QWidget *progressIndicator() const { return m_progress; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

    void handleAction();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshButton();

    BlockingErrorViewModel *m_model;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    std::unique_ptr<LumoraLocalizable> m_texts;
    std::unique_ptr<GenericErrorAlert> m_alert;

    DriveLabel *m_driveLabel = nullptr;
    QWidget *m_progress = nullptr;
    QPushButton *m_actionButton = nullptr;
};

} // namespace Lumora
