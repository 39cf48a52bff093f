#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "support/MainContentServices.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Lumora;

// Every screen that offers the configuration flow hosts it through present() and dismiss(): the
// sheet must sit over its caller's window and go for good once dismissed, without the dismissal
// counting as the user's Cancel (a Cancel would call the caller back into its own dismissal).
TEST(SynchroConfigurationFlowViewControllerPresentTest, OpensOverItsParentAndADismissalDeletesItWithoutCancelling)
{
    LumoraTest::MainContentServices services;
    QWidget window;
    int cancels = 0;
    const QPointer<SynchroConfigurationFlowViewController> sheet = SynchroConfigurationFlowViewController::present(
        7, {}, nullptr, [&cancels] { ++cancels; }, services.container(), &window);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), &window);

    sheet->dismiss();
    TestSupport::drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(services.tracker->tracked.empty()) << "no Cancel event for a dismissal";
}
