/*
 * Registers pictures of the blocking error pane in each state listed below, with and without a
 * conversion running, and one of the drive label alone. Each pane sits in a scene widget that owns
 * the fake services it runs on, so the whole picture can be returned as one live widget. The scene
 * first sets up the services, then builds the pane over them, and takes them down in the opposite
 * order.
 */
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "Lumora/UI/MainWindow/BlockingError/DriveLabel.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QVBoxLayout>

namespace Gallery {

namespace {

struct BlockingGalleryState {
    const char *name;
    Lumora::BlockingSynchroError::Case kind;
    bool isAdmin;
};

// The pane over its own fake services, which outlive it.
class BlockingGalleryScene : public QWidget {
public:
    BlockingGalleryScene(Lumora::BlockingSynchroError kind, bool isAdmin, bool converting)
    {
        const auto lookup = m_services.container().resolve<Lumora::LocalizedTextLookup>();
        const Lumora::LumoraLocalizable texts(*lookup);
        // Set before the pane is built. The id 5 has to match the synchro made below, or the
        // conversion would concern another one.
        if (converting)
            m_services.conversions->set({5});
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pane = new Lumora::BlockingErrorView(
            Lumora::UIBlockingError(
                Lumora::UIDrive(40, 42, QStringLiteral("Family"), isAdmin, Lumora::UIHexColor{0x2e, 0x9e, 0x6b}),
                Lumora::UISynchro(LumoraTest::makeSynchro(5, 40)), kind, texts),
            m_services.container(), this);
        layout->addWidget(m_pane);
    }
    // A child is normally deleted by the QWidget base, which runs after the members are destroyed;
    // deleting the pane here makes it go while m_services still exists.
    ~BlockingGalleryScene() override { delete m_pane; }

private:
    LumoraTest::MainContentServices m_services;
    Lumora::BlockingErrorView *m_pane = nullptr;
};

} // namespace

void addBlockingErrorEntries(GalleryRegistry &registry)
{
    using Kind = Lumora::BlockingSynchroError;
    // notRenew is listed twice because it is shown for both values of isAdmin; the other kinds are
    // shown for a non-admin.
    const BlockingGalleryState states[] = {
        {"asleep", Kind::asleep, false},
        {"waking-up", Kind::wakingUp, false},
        {"not-renew", Kind::notRenew, false},
        {"not-renew-admin", Kind::notRenew, true},
        {"maintenance", Kind::maintenance, false},
        {"access-denied", Kind::accessDenied, false},
        {"logging-error", Kind::loggingError, false},
    };
    for (const BlockingGalleryState &state : states) {
        // Seven states times two give fourteen entries, such as asleep and asleep-converting.
        for (const bool converting : {false, true}) {
            const QString name =
                QString::fromLatin1(state.name) + (converting ? QStringLiteral("-converting") : QString());
            // Capturing state copies the struct behind the reference, so the lambda does not
            // depend on the local array.
            registry.add(
                {QStringLiteral("blocking-error"), name, QSize(760, 560), [state, converting](WidgetDemoServices &) {
                     return new BlockingGalleryScene(state.kind, state.isAdmin, converting);
                 }});
        }
    }
    registry.add({QStringLiteral("drive-label"), QStringLiteral("badge"), QSize(260, 90), [](WidgetDemoServices &) {
                      return new Lumora::DriveLabel(
                          Lumora::UIDrive(40, 42, QStringLiteral("Family"), false, std::nullopt),
                          Lumora::LumoraResources::checkmark().image(),
                          Lumora::asColor(Lumora::ColorToken::statusLightWarning),
                          Lumora::asColor(Lumora::ColorToken::statusStrongWarning), nullptr);
                  }});
}

} // namespace Gallery
