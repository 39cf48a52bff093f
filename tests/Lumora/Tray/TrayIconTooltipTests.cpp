/*
 * Compares the tray icon's tooltip text with a table of context lists. Each row goes through
 * TrayIconTooltip::generate with the English texts and the whole string is compared, so line
 * order, line feeds and folder names all count. A single context gives its status sentence alone;
 * from two on, each line also starts with the last folder of the local path.
 */
#include "Lumora/Tray/TrayIconTooltip.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Paths/FileUrl.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Lumora;

namespace {

using S = UISynchroStatus;

// The dbId goes into both the synchronisation and its state, so the two halves of a context belong
// together.
UISynchroStateContext context(qint32 dbId, const char *folder, UISynchroStatus status)
{
    UISynchro synchro;
    synchro.dbId = dbId;
    synchro.localPath = Platform::FileUrl::fromPath(QString::fromUtf8(folder));
    return UISynchroStateContext(synchro, UISynchroState(0, status, dbId, true));
}

} // namespace

TEST(TrayIconTooltipTest, LinesByNumberOfSynchronisations)
{
    struct Row {
        const char *name;
        QList<UISynchroStateContext> contexts;
        const char *expected;
    };
    // Some statuses share a sentence: starting reads like running, and stopAsked like paused.
    // "/srv/Shared/" must give "Shared", so a trailing slash leaves no empty name.
    const std::vector<Row> rows = {
        {"none", {}, ""},
        {"one gives the status alone", {context(1, "/home/me/Work", S::starting)}, "Sync is running"},
        {"one with error records but idle", {context(1, "/home/me/Work", S::idle)}, "Last sync was successful"},
        {"several, in list order",
         {context(1, "/home/me/Work", S::running), context(2, "/home/me/Photos", S::error)},
         "Work - Sync is running\nPhotos - An error occurred"},
        {"folder names keep their spaces and accents",
         {context(1, "/home/me/Mes Données", S::paused), context(2, "/srv/Shared/", S::stopAsked),
          context(3, "/data/Team", S::idle)},
         "Mes Données - Sync is paused\nShared - Sync is paused\nTeam - Last sync was successful"},
        // The same synchronisation listed first and last (two users holding it): every line but
        // the last still ends with a line feed.
        {"a repeat of the last context",
         {context(1, "/home/me/Work", S::running), context(2, "/home/me/Photos", S::idle),
          context(1, "/home/me/Work", S::running)},
         "Work - Sync is running\nPhotos - Last sync was successful\nWork - Sync is running"},
        {"two equal contexts",
         {context(1, "/home/me/Work", S::error), context(1, "/home/me/Work", S::error)},
         "Work - An error occurred\nWork - An error occurred"},
    };
    const LumoraTest::EnglishTexts english;
    // The row's name is printed on a mismatch, and the loop goes on to the remaining rows.
    for (const Row &row : rows)
        EXPECT_EQ(TrayIconTooltip::generate(row.contexts, english.texts), QString::fromUtf8(row.expected)) << row.name;
}
