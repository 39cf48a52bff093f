/*
 * Builds the sheet for an item whose local access is denied, then starts looking up the item's
 * location, which fills the location block later. The button hands the opening of the parent
 * folder to the manager and closes the sheet at once.
 */
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellFactory.h"
#include "Lumora/UI/MainWindow/Errors/ErrorLocationBlock.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Extensions/StringExtensions.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "Platform/Async/Spawn.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

// The services are kept by reference and must outlive the sheet, while the manager may go first,
// since the QPointer then turns null.
LocalAccessErrorSheet::LocalAccessErrorSheet(SynchroErrorRepairing &manager, SynchroError error,
                                             const ErrorSheetServices &services, QWidget *parent)
    : SheetDialog(QStringLiteral("LocalAccessErrorSheet"), parent), m_manager(&manager), m_error(std::move(error)),
      m_services(services)
{
    const LumoraLocalizable &texts = services.texts;
    // Reads m_error because the parameter was moved from in the initialiser list.
    const QString nodeLabel = ErrorCellFactory::nodeLabel(m_error, texts);
    const QString titleText = capitalizedFirstLetter(texts.errLocalFileAccessTitle(nodeLabel));
    setWindowTitle(titleText);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // The padding belongs to this inner column and not to the page, so the toolbar added to the
    // page later is not indented by it.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(AppPadding::padding16, AppPadding::padding16, AppPadding::padding16, 0);
    column->setSpacing(AppPadding::padding16);
    auto *title = plainLabel(titleText, Font::Tokens::title3Emphasized(), this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    // The description and the link sit in a layout of their own without spacing, so they read as
    // one paragraph while the column keeps its gaps elsewhere.
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto *description = plainLabel(texts.errDialogLocalFileAccessDescription(nodeLabel), Font::Tokens::body(), this);
    description->setObjectName(QStringLiteral("sheetDescription"));
    for (QLabel *label : {title, description}) {
        label->setWordWrap(true);
        setForeground(label, ColorToken::textPrimary);
    }
    const QString linkText = texts.errDialogLocalFileAccessFaqLink(texts.labelFAQ());
    m_supportLink = new StyledTextLabel(StyledText().link(linkText, services.hosts->faq()), services.opener, this);
    m_supportLink->setObjectName(QStringLiteral("supportLink"));
    m_supportLink->setFont(Font::Tokens::body());
    lines->addWidget(description);
    lines->addWidget(m_supportLink);
    column->addWidget(title);
    column->addLayout(lines);
    m_location = new ErrorLocationBlock(texts.errDialogLocalFileAccessLocationLabel(nodeLabel), services, this);
    column->addWidget(m_location);
    page->addLayout(column);
    // Takes up the spare height, so it has to come before the toolbar to keep that at the bottom.
    page->addStretch(1);

    QPushButton *open =
        mainActionButton(texts.buttonOpenParentFolder(), QStringLiteral("buttonOpenParentFolder"), this);
    connect(open, &QPushButton::clicked, this, &LocalAccessErrorSheet::openParentFolder);
    addToolbar(page, texts, open);

    // The location shown and the folder opened follow the manager's one rule.
    m_location->showPathOnceKnown(SynchroErrorManager::itemLocalPath(m_error, services.cache, services.urls));
}

void LocalAccessErrorSheet::openParentFolder()
{
    // The click is recorded before the folder is opened, so the event does not depend on whether
    // the opening succeeds.
    if (m_manager)
        m_manager->recordClick(QStringLiteral("fileAccessErrorOpenFolder"));
    // The folder opens on its own; the sheet does not wait for it.
    if (m_manager)
        Platform::runDetached(m_manager->openParentFolder(m_error), QStringLiteral("LocalAccessErrorSheet.openParent"));
    // Closing here does not cut the opening short: the manager's coroutine takes its own copy of
    // the error.
    dismiss();
}

} // namespace Lumora
