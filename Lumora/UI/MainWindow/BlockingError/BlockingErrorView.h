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

class DriveLabel;
class GenericErrorAlert;
class LocalizedTextLookup;
class LumoraLocalizable;
class MatomoUtils;

// The main window's pane for a synchronisation that cannot run: the drive with the error's
// badge, the error's texts, and one action by kind: the drive's web page, the shop, a restart of
// the synchronisation or a new sign-in.
class BlockingErrorView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kCornerRadius = AppRadius::radius16;

    // Analytics and the conversion cache are resolved now; the opener, URL generator and router
    // when the button is pressed.
    BlockingErrorView(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~BlockingErrorView() override;

    const UIBlockingError &blockingError() const { return m_blockingError; }
    bool isConverting() const { return m_isConverting; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    bool buttonIsEnabled() const;

    DriveLabel *driveLabel() const { return m_driveLabel; }
    QPushButton *actionButton() const { return m_actionButton; }
    QWidget *progressIndicator() const { return m_progress; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert.get(); }

    void handleAction();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restartSynchro();
    void showGenericError();

    UIBlockingError m_blockingError;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    std::unique_ptr<LumoraLocalizable> m_texts;
    std::shared_ptr<MatomoUtils> m_matomo;
    bool m_isShowingGenericError = false;
    bool m_isConverting = false;
    std::unique_ptr<GenericErrorAlert> m_alert;
    Platform::Cancellable m_convertingSubscription;

    DriveLabel *m_driveLabel = nullptr;
    QWidget *m_progress = nullptr;
    QPushButton *m_actionButton = nullptr;
};

} // namespace Lumora
