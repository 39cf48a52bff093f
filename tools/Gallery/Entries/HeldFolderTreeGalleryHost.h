#pragma once

#include "Platform/Async/VirtualClock.h"
#include "support/FakeFileTreeChildrenFetcher.h"

#include <QVBoxLayout>
#include <QWidget>

namespace Gallery {

// Holds a screen whose fetches wait, so that it is pictured loading. Before the screen goes, the
// fetches are let go and finish, so no load is left pending when the gallery ends.
class HeldFolderTreeGalleryHost final : public QWidget {
public:
    explicit HeldFolderTreeGalleryHost(std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> fetcher)
        : m_fetcher(std::move(fetcher))
    {
        m_fetcher->hold = true;
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    ~HeldFolderTreeGalleryHost() override
    {
        m_fetcher->hold = false;
        m_fetcher->releaseAll();
        Platform::VirtualClock::drainEvents();
    }

    const std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> &fetcher() const { return m_fetcher; }
    void setScreen(QWidget *screen) { layout()->addWidget(screen); }

private:
    std::shared_ptr<LumoraTest::FakeFileTreeChildrenFetcher> m_fetcher;
};

} // namespace Gallery
