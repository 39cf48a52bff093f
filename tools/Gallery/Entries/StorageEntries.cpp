/*
 * Registers the storage page in six states, from no figures yet to a volume that cannot be read.
 * Each scene fills services of its own before it creates the page, and the scripted fetch
 * publishes the figures as soon as they are asked for.
 */
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Storage/StorageView.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QVBoxLayout>

namespace Gallery {

namespace {

constexpr qint64 kGB = 1000LL * 1000 * 1000;

struct StorageGalleryState {
    const char *name;
    // What the storage service holds for the synchronisation; none: nothing yet.
    std::optional<Lumora::StorageDataResult> figures;
};

// The storage page over its own fake services: synchronisation 5 of drive 40, whose figures the
// service publishes when the page asks for them.
class StorageGalleryScene : public QWidget {
public:
    explicit StorageGalleryScene(const StorageGalleryState &state)
    {
        m_services.cache->store(
            {{1, LumoraTest::withAccounts(
                     LumoraTest::makeUser(1),
                     {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                             {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                       {LumoraTest::makeSynchro(5, 40)})})})}});
        if (state.figures) {
            // The service itself keeps this callback, so it holds a plain pointer; an owning one
            // would keep the service alive through itself. Without figures no callback is set and
            // nothing is published.
            m_services.storage->onFetch = [storage = m_services.storage.get(), figures = *state.figures](qint32 id) {
                storage->publish(id, figures);
            };
        }
        m_model = std::make_unique<Lumora::MainViewModel>(m_services.container(), nullptr);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_page = new Lumora::StorageView(*m_model, m_services.container(), this);
        layout->addWidget(m_page);
    }
    // Members are destroyed before the base class deletes child widgets, so without this the page
    // would outlive the model it refers to.
    ~StorageGalleryScene() override { delete m_page; }

private:
    LumoraTest::MainContentServices m_services;
    std::unique_ptr<Lumora::MainViewModel> m_model;
    Lumora::StorageView *m_page = nullptr;
};

Lumora::VolumeStorageData volume(qint64 free, qint64 other, std::optional<qint64> lumora)
{
    return {QStringLiteral("/home"), free, other, lumora};
}

} // namespace

void addStorageEntries(GalleryRegistry &registry)
{
    // The complete volumes add up to 500 GB, as in 200 + 299 + 1. In "partial" the last part is
    // unknown, which is not the 0 of "zero-byte-part".
    const StorageGalleryState states[] = {
        {"loading", std::nullopt},
        {"partial", volume(200 * kGB, 299 * kGB, std::nullopt)},
        {"loaded", volume(200 * kGB, 299 * kGB, 1 * kGB)},
        {"zero-byte-part", volume(320 * kGB, 180 * kGB, 0)},
        {"nearly-full", volume(2 * kGB, 410 * kGB, 88 * kGB)},
        {"missing-volume", Lumora::StorageDataError::cannotGetVolumeInfo},
    };
    for (const StorageGalleryState &state : states) {
        registry.add({QStringLiteral("storage"), QString::fromLatin1(state.name), QSize(720, 460),
                      [state](WidgetDemoServices &) { return new StorageGalleryScene(state); }});
    }
}

} // namespace Gallery
