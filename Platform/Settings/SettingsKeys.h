#pragma once

#include "Platform/Settings/SettingsKey.h"

#include <QVariant>

#include <vector>

namespace Platform {

// Every key the program reads from ~/.config/Lumora/Lumora.conf, with its type and default.
// The names are those the file has always used, so stored files keep working.
namespace SettingsKeys {

inline const SettingsKey<bool> isFirstLaunch{"isFirstLaunch", true};
inline const SettingsKey<bool> shouldPresentOnboarding{"shouldPresentOnboarding", true};
// The synchronisation shown last; 0 for none.
inline const SettingsKey<qint64> selectedSynchroDbId{"selectedSynchroDbId", 0};
// The main window's frame as the window saved it (Base64 of its geometry); empty: centred.
inline const SettingsKey<QString> mainWindowFrame{"LumoraMainWindow", QString()};
// The main window's split between sidebar and page (Base64 of the splitter's state); empty: none.
inline const SettingsKey<QString> mainSplitViewAutoSave{"MainSplitViewAutoSave", QString()};
// The preferences window's frame and split, saved as the main window's are; empty: centred, none.
inline const SettingsKey<QString> preferencesWindowFrame{"LumoraPreferencesWindow", QString()};
inline const SettingsKey<QString> preferencesSplitViewAutoSave{"PreferencesSplitViewAutoSave", QString()};

// Copies of the engine's settings, which apply until the engine's own arrive.
inline const SettingsKey<bool> lastKnownSentryEnabled{"lastKnownSentryEnabled", true};
inline const SettingsKey<bool> lastKnownMatomoEnabled{"lastKnownMatomoEnabled", true};
// The raw value of the front end's log level; debug (0) by default.
inline const SettingsKey<qint64> lastKnownFileLogLevel{"lastKnownFileLogLevel", 0};
inline const SettingsKey<bool> lastKnownFileLoggingEnabled{"lastKnownFileLoggingEnabled", true};

// Host names of the maker's services. The defaults reach no real service; analytics has none,
// so nothing is sent unless it is configured.
inline const SettingsKey<QString> websiteHost{"hosts/website", QStringLiteral("www.lumora.example"),
                                              SettingsStorage::Configuration};
inline const SettingsKey<QString> faqHost{"hosts/faq", QStringLiteral("faq.lumora.example"),
                                          SettingsStorage::Configuration};
inline const SettingsKey<QString> downloadHost{"hosts/download", QStringLiteral("download.lumora.example"),
                                               SettingsStorage::Configuration};
inline const SettingsKey<QString> analyticsHost{"hosts/analytics", QString(), SettingsStorage::Configuration};
inline const SettingsKey<QString> webApplicationHost{"hosts/webApplication", QStringLiteral("app.lumora.example"),
                                                     SettingsStorage::Configuration};
inline const SettingsKey<QString> shopHost{"hosts/shop", QStringLiteral("shop.lumora.example"),
                                           SettingsStorage::Configuration};
inline const SettingsKey<QString> supportHost{"hosts/support", QStringLiteral("support.lumora.example"),
                                              SettingsStorage::Configuration};
inline const SettingsKey<QString> feedbackFormsHost{"hosts/feedbackForms", QStringLiteral("forms.lumora.example"),
                                                    SettingsStorage::Configuration};
// The web address of the application's public source code, linked from the data-sharing page.
inline const SettingsKey<QString> sourceCodeURL{"links/sourceCode", QStringLiteral("https://source.lumora.example/"),
                                                SettingsStorage::Configuration};
// The root of the account login service that the browser sign-in opens; it ends in "/".
inline const SettingsKey<QString> loginServiceURL{"login/serviceURL", QStringLiteral("https://login.lumora.example/"),
                                                  SettingsStorage::Configuration};
// The error-reporting address; none by default, so no report leaves the machine.
inline const SettingsKey<QString> errorReportingDsn{"errorReporting/dsn", QString(), SettingsStorage::Configuration};

// One row per key above, for whoever needs the whole table.
struct Row {
    QString name;
    QMetaType type;
    QVariant defaultValue;
    SettingsStorage storage;
};
std::vector<Row> table();

} // namespace SettingsKeys

} // namespace Platform
