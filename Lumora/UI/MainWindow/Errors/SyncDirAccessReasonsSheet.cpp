/*
 * Adds the original location to the explaining sheet and routes the links of its texts. The
 * derived sheets supply the path and the way to synchronisation creation, and start the lookup
 * themselves once their own constructor runs.
 */
#include "Lumora/UI/MainWindow/Errors/SyncDirAccessReasonsSheet.h"

#include "Lumora/UI/MainWindow/Errors/ErrorLocationBlock.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/SheetLinkHandler.h"
#include "Lumora/UI/MainWindow/Errors/SyncDirExplanations.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include <QVBoxLayout>

namespace Lumora {

namespace {
const QList<ErrorExplainingSheetView::Explanation> &syncDirAccessCauses(const LumoraLocalizable &texts)
{
    // Built at the first sheet, from the texts of that moment.
    static const QList<ErrorExplainingSheetView::Explanation> causes = SyncDirExplanations::syncDirAccess(texts);
    return causes;
}
} // namespace

// The link handler captures this sheet while its members are not yet set. It must therefore not
// run during the base constructor, since openLink() reads m_services.
SyncDirAccessReasonsSheet::SyncDirAccessReasonsSheet(const QString &objectName, const QString &title, Action mainAction,
                                                     SynchroErrorRepairing &manager, SynchroError error,
                                                     const ErrorSheetServices &services, QWidget *parent)
    : ErrorExplainingSheetView(objectName, title, services.texts.dialogSystemErrorSyncDirAccessErrorDescription(),
                               syncDirAccessCauses(services.texts), std::move(mainAction),
                               std::make_shared<SheetLinkHandler>([this](const QUrl &url) { return openLink(url); }),
                               services.texts, parent),
      m_manager(&manager), m_error(std::move(error)), m_services(services)
{
    m_location = new ErrorLocationBlock(services.texts.labelOriginalLocation(), services, this);
    // Insertion is by index: with 4 items in the column the block goes in at 3, just before the
    // last one.
    m_location->setContentsMargins(AppPadding::padding16, 0, AppPadding::padding16, AppPadding::padding16);
    // Above the stretch that closes the scrolling content.
    contentColumn()->insertWidget(contentColumn()->count() - 1, m_location);
}

bool SyncDirAccessReasonsSheet::openLink(const QUrl &url)
{
    // QUrl keeps schemes in lower case, so "HTTPS" matches too, whereas "http" and the custom
    // address of the "new sync" link go to synchronisation creation.
    if (url.scheme() == QStringLiteral("https"))
        return m_services.opener->open(url);
    openSyncCreationLink();
    return true;
}

void SyncDirAccessReasonsSheet::computeCopyablePath()
{
    m_location->showPathOnceKnown(copyablePath());
}

} // namespace Lumora
