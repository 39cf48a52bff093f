#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"

class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace Lumora {

class BorderedProminentButton;
class BorderlessButton;
class LoadingLabelView;

// The frame of every onboarding step: a title, a description and a row of two buttons, the
// primary one on the right and pressed by Return, in a column 300 to 500 wide, 64 from the
// leading edge and centred vertically. While work runs a spinner with a text takes the row's
// place without moving anything; a button the step hid stays hidden.
class OnboardingStepViewController : public BaseViewController {
    Q_OBJECT

public:
    static constexpr int kMinimumStackWidth = 300;
    static constexpr int kMaximumStackWidth = 500;
    static constexpr int kLeadingMargin = 64;
    static constexpr int kVerticalMargin = 32;
    static constexpr int kTitleSpacing = 8;
    static constexpr int kDescriptionSpacing = 32;
    static constexpr int kButtonSpacing = 8;

    OnboardingStepViewController(MainWindowScreenServices services, QWidget *parent);

    QWidget *stackView() const { return m_stackView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descriptionLabel() const { return m_descriptionLabel; }
    QWidget *buttonsStack() const { return m_buttonsStack; }
    BorderedProminentButton *primaryButton() const { return m_primaryButton; }
    BorderlessButton *secondaryButton() const { return m_secondaryButton; }

    virtual void showLoadingButtonsLabel(const QString &text);
    virtual void hideLoadingButtonsLabel();

protected:
    // Puts a control after the loading label, shown and hidden with it.
    void addLoadingAccessory(QWidget *accessory);
    const MainWindowScreenServices &services() const { return m_services; }
    // The content column: title, description, what a step inserts, then the buttons row.
    QVBoxLayout *stackLayout() const { return m_stackLayout; }
    // A button's text is its accessible name too.
    static void setButtonTitle(QPushButton *button, const QString &title);

    void keyPressEvent(QKeyEvent *event) override;

private:
    MainWindowScreenServices m_services;
    QWidget *m_stackView;
    QVBoxLayout *m_stackLayout;
    QLabel *m_titleLabel;
    QLabel *m_descriptionLabel;
    QStackedLayout *m_buttonsPlace;
    QWidget *m_buttonsStack;
    BorderedProminentButton *m_primaryButton;
    BorderlessButton *m_secondaryButton;
    QWidget *m_loadingPlace;
    LoadingLabelView *m_loadingButtonsLabel;
};

} // namespace Lumora
