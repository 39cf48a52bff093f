/*
 * Sends version offers through a scripted updater cache to an UpdateModalPresenter and examines
 * the dialog it opens. An offer leaves the `offers` subject, reaches the presenter once the queued
 * events run, and makes it call the fixture's factory, which notes the tag in `made` and wraps a
 * label in a window controller. The tests therefore pump events between sending an offer and
 * reading currentDialog().
 */
#include "Lumora/Dock/DockIconManager.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalPresenter.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "Platform/Reactive/PassthroughSubject.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

using namespace Lumora;

namespace {

class ScriptedUpdaterCache final : public UpdaterCacheObservable {
public:
    // Passthrough subjects keep no value, so an offer reaches only those subscribed when it is
    // sent.
    Platform::PassthroughSubject<LMC::UpdateState> states;
    Platform::PassthroughSubject<VersionInfo> offers;

    Platform::Publisher<LMC::UpdateState> updateStatePublisher() const override { return states.publisher(); }
    Platform::Publisher<VersionInfo> showUpdateDialogPublisher() const override { return offers.publisher(); }
};

VersionInfo offeredVersion(const char *tag)
{
    VersionInfo info;
    info.tag = QString::fromUtf8(tag);
    return info;
}

void deliverQueuedOffers()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct UpdatePresenterFixture : ::testing::Test {
    ScriptedUpdaterCache cache;
    ActivationPolicy policy;
    DockIconManager dock{policy};
    QStringList made;
    UpdateModalPresenter presenter{cache,
                                   [this](const VersionInfo &info) {
                                       // One entry per factory call, so `made` shows how many
                                       // dialogs were built as well as for which versions.
                                       made << info.tag;
                                       auto *label = new QLabel(info.tag);
                                       label->setObjectName(QStringLiteral("offeredTag"));
                                       return new UpdateDialogWindowController(label);
                                   },
                                   &dock};

    void TearDown() override
    {
        // Closed while the presenter, dock and policy still exist, since the members are destroyed
        // after TearDown. The pointer is null when no dialog is open.
        if (QDialog *dialog = presenter.currentDialog())
            dialog->close();
        deliverQueuedOffers();
    }
};

} // namespace

TEST_F(UpdatePresenterFixture, ASecondRequestWhileOneShowsIsIgnored)
{
    cache.offers.send(offeredVersion("3.6.1"));
    // Sent before events run, so both offers are already out when the first dialog opens.
    cache.offers.send(offeredVersion("3.7.0"));
    deliverQueuedOffers();
    EXPECT_EQ(made, QStringList{QStringLiteral("3.6.1")});
    QDialog *dialog = presenter.currentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->width(), UpdateDialogWindowController::width);
    EXPECT_EQ(policy.current(), ActivationPolicy::Kind::regular) << "the offer makes the application windowed";
    const Qt::WindowFlags flags = dialog->windowFlags();
    // Qt::Tool shares bits with other window types, so the masked type is compared instead of
    // testing a flag.
    EXPECT_EQ(dialog->windowType(), Qt::Tool);
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(UpdatePresenterFixture, AWindowManagerCloseEndsTheDialogAndTheNextOfferOpensAFreshOne)
{
    cache.offers.send(offeredVersion("3.6.1"));
    deliverQueuedOffers();
    // A QPointer turns null when the dialog is destroyed, which a raw pointer could not show.
    QPointer<QDialog> first = presenter.currentDialog();
    ASSERT_TRUE(first);
    QCloseEvent close;
    QCoreApplication::sendEvent(first, &close);
    EXPECT_EQ(presenter.currentDialog(), nullptr);
    // No event loop runs here, so the deferred deletion has to be requested by its event type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "a closed dialog is deleted";

    cache.offers.send(offeredVersion("3.7.0"));
    deliverQueuedOffers();
    EXPECT_EQ(made, (QStringList{QStringLiteral("3.6.1"), QStringLiteral("3.7.0")}));
    EXPECT_NE(presenter.currentDialog(), nullptr);
}
