/*
 * Flattens the typed keys into rows of one common type, so that code can walk them without knowing
 * each key's T.
 */
#include "Platform/Settings/SettingsKeys.h"

namespace Platform::SettingsKeys {

namespace {

template <typename T>
Row row(const SettingsKey<T> &key)
{
    return {key.key(), SettingsKey<T>::type(), QVariant::fromValue(key.defaultValue), key.storage};
}

} // namespace

// Builds a new vector on every call. A key declared in the header appears here only once its row
// is added by hand; the order follows the header's.
std::vector<Row> table()
{
    return {
        row(isFirstLaunch),
        row(shouldPresentOnboarding),
        row(selectedSynchroDbId),
        row(mainWindowFrame),
        row(mainSplitViewAutoSave),
        row(preferencesWindowFrame),
        row(preferencesSplitViewAutoSave),
        row(lastKnownSentryEnabled),
        row(lastKnownMatomoEnabled),
        row(lastKnownFileLogLevel),
        row(lastKnownFileLoggingEnabled),
        row(websiteHost),
        row(faqHost),
        row(downloadHost),
        row(analyticsHost),
        row(webApplicationHost),
        row(shopHost),
        row(supportHost),
        row(feedbackFormsHost),
        row(sourceCodeURL),
        row(loginServiceURL),
        row(errorReportingDsn),
    };
}

} // namespace Platform::SettingsKeys
