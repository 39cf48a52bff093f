#include "Lumora/Utils/Launch/InstanceGate.h"
#include "LumoraCore/Constants/Constants.h"
#include "Platform/Ipc/RuntimeDirectory.h"
#include "Platform/Process/SingleInstance.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcMain, "lumora.main")

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setOrganizationName(QStringLiteral("Lumora"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Before anything is built: a second launch only hands its request over.
    Lumora::InstanceGate::Admission admission = Lumora::InstanceGate::admit(
        QApplication::arguments(), Platform::RuntimeDirectory::defaultPath(), Lumora::Constants::bundleID());
    if (!admission.proceed)
        return 0;
    if (admission.instance) {
        // The browser login takes these once it is wired; until then they are dropped, unlogged
        // (a callback URL carries an authorisation code).
        QObject::connect(admission.instance.get(), &Platform::SingleInstance::urlReceived, &application,
                         [](const QUrl &) { qCInfo(lcMain, "Dropped a lumora: URL: nothing handles it yet"); });
    }

    QTextStream(stdout) << "Lumora " << LUMORA_VERSION << '\n';
    return 0;
}
