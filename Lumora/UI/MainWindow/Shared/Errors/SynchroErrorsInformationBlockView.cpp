/*
 * Presents an error count as an information block whose button opens the errors list. Pages go
 * through update, which compares the wanted count with the block they hold and creates, replaces
 * or removes it. A block's count is fixed at construction, so a change means a new block rather
 * than an edited one. The caller's pointer is the state kept between calls: null means no block is
 * shown.
 */
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCoreUI/Widgets/Labels/MarkdownStyledText.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QBoxLayout>

#include <utility>

namespace Lumora {

// The button's action keeps a reference to the container, which must outlive the block. The title
// helper is static, so it can be called here before the base class exists.
SynchroErrorsInformationBlockView::SynchroErrorsInformationBlockView(qint64 errorCount, const LumoraLocalizable &texts,
                                                                     QuorvantixDI::SimpleResolvable &container,
                                                                     QWidget *parent)
    : InformationBlockView(
          std::nullopt, title(errorCount, texts), StyledText().text(texts.informationBlockSynchroErrorSubtitle()),
          InformationBlockButton{texts.buttonFixErrors(), [&container] { navigateToErrors(container); }}, nullptr,
          texts, parent),
      m_errorCount(errorCount)
{
    setObjectName(QStringLiteral("SynchroErrorsInformationBlockView"));
}

void SynchroErrorsInformationBlockView::update(SynchroErrorsInformationBlockView *&block, qint64 errorCount,
                                               Place place, const LumoraLocalizable &texts,
                                               QuorvantixDI::SimpleResolvable &container)
{
    // With a block showing 3, a count of 3 returns here, 5 replaces the block and 0 removes it.
    // With no block, a count below 1 leaves nothing to do.
    if (block ? block->errorCount() == errorCount : errorCount < 1)
        return;
    // The caller's pointer is emptied first, so it never refers to a block awaiting deletion.
    // Hiding takes effect at once, whereas deleteLater waits for the event loop.
    if (auto *old = std::exchange(block, nullptr)) {
        old->hide();
        place.layout->removeWidget(old);
        old->deleteLater();
    }
    if (errorCount < 1)
        return;
    block = new SynchroErrorsInformationBlockView(errorCount, texts, container, place.layout->parentWidget());
    if (place.besideIconBlocks)
        block->content()->reserveIconPlace();
    // The old block has already left the layout, so the index means the same for a first block and
    // for a replacement.
    place.layout->insertWidget(place.index, block);
}

StyledText SynchroErrorsInformationBlockView::title(qint64 errorCount, const LumoraLocalizable &texts)
{
    return styledTextFromMarkdown(texts.informationBlockSynchroErrorTitle(errorCount)).value_or(StyledText());
}

void SynchroErrorsInformationBlockView::navigateToErrors(QuorvantixDI::SimpleResolvable &container)
{
    const auto router = container.resolve<ViewRouter<MainViewTab>>();
    // The tab is switched before the list is appended, so that the list lands on the activities
    // tab.
    router->setCurrentTab(MainViewTab::activities);
    router->append(MainViewDetail::errors());
}

} // namespace Lumora
