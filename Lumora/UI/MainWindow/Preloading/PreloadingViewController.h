#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QLabel;

namespace Lumora {

class ThemedAnimationView;
class Spinner;

inline constexpr char kPreloadingToolbarIdentifier[] = "PreloadingToolbar";

// Fills the main window while the front end waits for the engine: the looping loader, a small
// spinner under it and, only for a connection in error, the line saying the app cannot load. The
// line keeps its place when hidden, so both variants are laid out alike. No action.
class PreloadingViewController final : public BaseViewController {
    Q_OBJECT

public:
    static constexpr int kAnimationSide = 150;
    static constexpr int kMargin = AppPadding::padding16;
    static constexpr int kSpinnerGap = AppPadding::padding48;
    static constexpr int kErrorLabelGap = AppPadding::padding16;

    PreloadingViewController(bool isShowingError, const MainWindowScreenServices &services, QWidget *parent = nullptr);

    ThemedAnimationView *animationView() const { return m_animationView; }
    Spinner *spinner() const { return m_spinner; }
    QLabel *errorLabel() const { return m_errorLabel; }

    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    void configureWindow();
    static QCoro::Task<> playLoader(QPointer<ThemedAnimationView> view);

    ThemedAnimationView *m_animationView;
    Spinner *m_spinner;
    QLabel *m_errorLabel;
};

} // namespace Lumora
