#include "LumoraCoreUI/Widgets/Alerts/OpenFailureAlert.h"

#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QUrl>

namespace Lumora {

AlertBox *showOpenFailureAlert(const QUrl &url, const LumoraLocalizable &texts, QWidget *host)
{
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    // A sheet that asked for the open usually closes right after: the alert goes over the
    // window the sheet belongs to, so that it is not closed with it.
    QWidget *window = host ? host->window() : nullptr;
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    auto *alert = new AlertBox(AlertBox::Tone::warning, texts.unexpectedErrorTeachingTipTitle(),
                               texts.errorOpeningLocalURL(address), window,
                               window ? SheetModality::window : SheetModality::application);
    alert->setObjectName(QStringLiteral("openFailureAlert"));
    alert->setStandardButtons(AlertBox::Ok);
    alert->present();
    return alert;
}

} // namespace Lumora
