/*
 * Builds the numbered causes shown by the folder sheets and attaches links where a cause has a
 * remedy to open. The links are only addresses here; the sheet showing them decides where each one
 * leads.
 */
#include "Lumora/UI/MainWindow/Errors/SyncDirExplanations.h"

#include "LumoraCoreUI/Widgets/Labels/WithLink.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

// Serves as a marker and is not meant for a browser: SyncDirAccessReasonsSheet::openLink() sends
// it to synchronisation creation because its scheme is not https.
QUrl SyncDirExplanations::syncCreationURL()
{
    return QUrl(QStringLiteral("custom-action://navigate-to-sync-creation"));
}

QList<ErrorExplainingSheetView::Explanation> SyncDirExplanations::dataSyncDirChanged(const LumoraLocalizable &texts)
{
    return {
        {0, texts.labelNewDeviceDetected(), StyledText().text(texts.labelNewDeviceDetectedTip())},
        {1, texts.labelFolderDisplacedOrModified(), StyledText().text(texts.labelFolderDisplacedOrModifiedTip())},
        {2, texts.labelFolderRecreatedOrReplaced(), StyledText().text(texts.labelFolderRecreatedOrReplacedTip())},
    };
}

QList<ErrorExplainingSheetView::Explanation> SyncDirExplanations::syncDirAccess(const LumoraLocalizable &texts)
{
    const QString faqText = texts.errDialogLocalFileAccessFaqLink(texts.labelFAQ());
    // The address is a text of the resources: one that is not a full https address links nowhere.
    const QUrl faq(texts.faqUrl(), QUrl::StrictMode);
    // Validity alone is not enough: a text such as "faq" parses as a valid relative address with
    // neither scheme nor host. If the test fails, the sentence is still shown, as plain text.
    const bool faqIsValid = faq.isValid() && faq.scheme() == QStringLiteral("https") && !faq.host().isEmpty();
    return {
        {0, texts.labelFolderMovedOrRenamed(), StyledText().text(texts.labelRestoreToOriginalLocation())},
        {1, texts.labelAccessRightsModified(),
         faqIsValid ? withLink(faqText, texts.labelFAQ(), faq) : StyledText().text(faqText)},
        {2, texts.labelFolderDeleted(),
         withLink(texts.labelCreateNewSync(texts.labelNewSync()), texts.labelNewSync(), syncCreationURL())},
    };
}

} // namespace Lumora
