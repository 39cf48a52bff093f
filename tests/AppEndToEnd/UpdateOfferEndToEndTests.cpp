#include "Lumora/UI/UpdateDialog/JobsUpdaterRequests.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogFactory.h"
#include "Lumora/UI/UpdateDialog/UpdateDialogWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalPresenter.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "StandinFixture.h"
#include "StandinScenarioFile.h"
#include "support/EnglishTexts.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingURLOpener.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>

namespace {

using namespace std::chrono_literals;

// The release notes come from a server on this machine; nothing else is configured.
class UpdateOfferHosts final : public Lumora::ServiceHosts {
public:
    explicit UpdateOfferHosts(quint16 port) : m_downloads(QStringLiteral("http://127.0.0.1:%1/downloads").arg(port)) {}

    QUrl website() const override { return {}; }
    QUrl faq() const override { return {}; }
    QUrl downloadStorage() const override { return m_downloads; }
    QUrl analytics() const override { return {}; }
    QUrl webApplication() const override { return {}; }
    QUrl shop() const override { return {}; }
    QString errorReportingDsn() const override { return {}; }

private:
    QUrl m_downloads;
};

// Hidden dialogs are left out, because a closed top-level widget can stay in Qt's list until it is
// deleted.
QList<Lumora::UpdateDialogWindowController *> openUpdateDialogs()
{
    QList<Lumora::UpdateDialogWindowController *> dialogs;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<Lumora::UpdateDialogWindowController *>(window); dialog && dialog->isVisible())
            dialogs << dialog;
    return dialogs;
}

class UpdateOfferEndToEnd : public EndToEnd::StandinTest {
protected:
    ~UpdateOfferEndToEnd() override
    {
        // The dialogs close while the presenter is still there, and the events this queues are
        // handled before the presenter is dropped; the second drain deals with what its own end
        // leaves behind. The loop walks a list of its own, so closing a dialog does not disturb
        // it.
        for (Lumora::UpdateDialogWindowController *dialog : openUpdateDialogs())
            dialog->close();
        TestSupport::drainEvents();
        presenter.reset();
        TestSupport::drainEvents();
    }

    void makePresenter()
    {
        // The factory below copies this struct, so it may go out of scope here. The texts, hosts,
        // network and opener inside it are plain pointers to fixture members, which must outlive
        // the presenter.
        Lumora::UpdateDialogServices services{std::make_shared<Lumora::JobsUpdaterRequests>(container()),
                                              container(),
                                              &english.texts,
                                              &hosts,
                                              &network,
                                              &opener,
                                              QStringLiteral("3.6.0"),
                                              QStringLiteral("en")};
        presenter = std::make_unique<Lumora::UpdateModalPresenter>(
            *container()->resolve<Lumora::UpdaterCacheObservable>(),
            [this, services](const Lumora::VersionInfo &versionInfo) -> QDialog * {
                // Recorded before the dialog is built, so the list counts calls of the factory,
                // whatever becomes of the dialog.
                offered << versionInfo.tag;
                return Lumora::makeUpdateDialog(versionInfo, services);
            },
            nullptr);
    }

    // The order of the members matters: hosts needs the port of a server that already exists, and
    // presenter stands last so that it is destroyed before the members its services point to.
    TestSupport::LoopbackHttpServer server;
    UpdateOfferHosts hosts{server.port()};
    QNetworkAccessManager network;
    LumoraTest::EnglishTexts english;
    RecordingURLOpener opener;
    QStringList offered;
    std::unique_ptr<Lumora::UpdateModalPresenter> presenter;
};

TEST_F(UpdateOfferEndToEnd, TheEnginesOfferOpensOneUpdateDialog)
{
    ASSERT_TRUE(server.isListening());
    server.respondWith(TestSupport::LoopbackHttpServer::httpResponse(200, "<p>Faster start-up</p>"));
    startStandin(EndToEnd::standinScenario("update-offer.json"));
    // Listening before the link exists: the scenario's signal counts from the link.
    makePresenter();
    ASSERT_TRUE(connect());

    // The stand-in sends the offer on its own timer; the ceiling is only a safety net.
    ASSERT_TRUE(waitUntil([&] { return presenter->currentDialog() != nullptr; }, 30s));
    // A second call of the factory would add another 3.7.0 and break this equality.
    EXPECT_EQ(offered, QStringList{QStringLiteral("3.7.0")});
    ASSERT_EQ(openUpdateDialogs().size(), 1);
    QDialog *dialog = presenter->currentDialog();
    EXPECT_EQ(openUpdateDialogs().first(), dialog);
    bool namesTheVersion = false;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        namesTheVersion = namesTheVersion || label->text().contains(QStringLiteral("3.7.0"));
    EXPECT_TRUE(namesTheVersion);

    // Its release notes arrive from the configured host and show in their box.
    QWidget *notesBox = dialog->findChild<QWidget *>(QStringLiteral("releaseNotesBox"));
    ASSERT_NE(notesBox, nullptr);
    // isVisibleTo asks whether the box would show if the dialog did, so the answer does not depend
    // on the dialog's own state.
    ASSERT_TRUE(waitUntil([&] { return notesBox->isVisibleTo(dialog); }, 30s));
    ASSERT_FALSE(server.requests().empty());
    // The request line holds the method and the path, so finding 3.7.0 in it shows that the notes
    // asked for are those of the offered version.
    EXPECT_TRUE(server.requests().front().requestLine.contains("3.7.0"))
        << server.requests().front().requestLine.constData();
}

} // namespace
