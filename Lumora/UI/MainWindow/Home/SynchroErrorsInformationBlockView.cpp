/*
 * Fills in the general information block with what the home page needs to report synchronisation
 * errors: a title holding the count, a fixed subtitle and one button. Pressing the button goes
 * through navigateToErrors, which moves the main router to the errors list.
 */
#include "Lumora/UI/MainWindow/Home/SynchroErrorsInformationBlockView.h"

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCoreUI/Widgets/Labels/MarkdownStyledText.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

// The button's action keeps a reference to the container, so the container has to outlive the
// block.
SynchroErrorsInformationBlockView::SynchroErrorsInformationBlockView(qint64 errorCount, const LumoraLocalizable &texts,
                                                                     QuorvantixDI::SimpleResolvable &container,
                                                                     QWidget *parent)
    : InformationBlockView(
          std::nullopt, title(errorCount, texts), StyledText().text(texts.informationBlockSynchroErrorSubtitle()),
          InformationBlockButton{texts.buttonFixErrors(), [&container] { navigateToErrors(container); }}, nullptr,
          texts, parent)
{
    setObjectName(QStringLiteral("SynchroErrorsInformationBlockView"));
}

StyledText SynchroErrorsInformationBlockView::title(qint64 errorCount, const LumoraLocalizable &texts)
{
    return styledTextFromMarkdown(texts.informationBlockSynchroErrorTitle(errorCount)).value_or(StyledText());
}

void SynchroErrorsInformationBlockView::navigateToErrors(QuorvantixDI::SimpleResolvable &container)
{
    const auto router = container.resolve<ViewRouter<MainViewTab>>();
    // The tab is chosen before the append, so that the errors detail lands on the activities tab
    // and not on the one being left.
    router->setCurrentTab(MainViewTab::activities);
    router->append(MainViewDetail::errors());
}

} // namespace Lumora
