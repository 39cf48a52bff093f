/*
 * Opens nine sheets, pages and alerts in turn over one parent window and checks where their two
 * closing buttons sit and how they look. A table gives for each a factory and the object names of
 * its two buttons. The loop builds a fresh world, shows the widget, lets pending events run so the
 * layout has settled, then compares the button rectangles in the sheet's own coordinates.
 * Prominence is read from a grabbed pixel instead of a property, so what is checked is what gets
 * painted.
 */
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorSheetServices.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "MainWindow/Errors/ErrorCellWorld.h"
#include "support/PreferencesWindowServices.h"
#include "support/RecordingErrorManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>

using namespace Lumora;

namespace {

// Every sheet over one window of fakes; the sheets go before the services they use.
struct ButtonRowsWorld {
    ButtonRowsWorld()
    {
        // The manager is default-constructed, so it is handed its analytics from the container
        // here, before a factory passes the manager to a sheet.
        manager.matomo = services.container().resolve<MatomoUtils>();
        window.resize(900, 700);
        window.show();
    }
    // Runs before the members are destroyed, so the sheet goes while the services and the manager
    // still exist. If the sheet has already been deleted, the pointer is null and the delete does
    // nothing.
    ~ButtonRowsWorld() { delete shown.data(); }

    void show(QWidget *widget)
    {
        // Stored before anything else, so the destructor deletes the widget even when a failed
        // ASSERT leaves the test early.
        shown = widget;
        // open() makes a dialog window-modal and returns at once, where exec() would block the
        // test. A page that is no QDialog gives null here and is shown as a plain widget.
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->open();
        else
            widget->show();
        TestSupport::drainEvents();
    }

    // Declared first because sheetServices and texts are built from its container; members are
    // destroyed in reverse, so it also outlives them.
    LumoraTest::PreferencesWindowServices services;
    LumoraTest::RecordingErrorManager manager;
    ErrorSheetServices sheetServices{services.container()};
    LumoraLocalizable texts{*services.container().resolve<LocalizedTextLookup>()};
    QWidget window;
    QPointer<QWidget> shown;
};

SynchroError rowsError(SynchroErrorKind kind)
{
    return LumoraTest::sampleError(kind);
}

// The main action is drawn on the accent bezel (grey while it is disabled), not in the
// desktop style's plain look.
bool isDrawnProminent(QPushButton *button)
{
    // Taken from the button's own palette, so the expected colour resolves for the same appearance
    // the button is drawn in.
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(button->palette());
    const QColor bezel =
        asColor(button->isEnabled() ? ColorToken::actionPrimary : ColorToken::actionDisabledDimQuaternary)
            .resolved(appearance);
    const QImage picture = button->grab().toImage();
    // Samples four pixels in from the left edge at mid height, where the bezel's fill is expected
    // rather than a corner or the label. A button 30 high is read at (4, 15).
    return picture.pixelColor(4, button->height() / 2) == bezel;
}

} // namespace

// Each sheet (and the batch conflicts page, an alert) ends in the same row: the cancelling or
// other action on the left, a gap, the main action on the right in the prominent style and the
// default, both of one height on one line; a question before removing keeps the safe answer as
// its default on the right.
TEST(SheetButtonRows, EverySheetPutsItsCancelLeftOfAProminentDefaultMainActionOfOneHeight)
{
    struct Case {
        const char *sheet;
        // Object names by position, not by meaning: in the removal case main is the cancelling
        // button and left the destructive one.
        const char *left;
        const char *main;
        // Makes the widget as a child of the world's window; show() then takes it over for
        // deletion.
        std::function<QWidget *(ButtonRowsWorld &)> make;
        // A question about a destructive action: the destructive button on the left, the
        // cancelling one the default (Return keeps), neither prominent.
        bool asksBeforeDestroying = false;
    };
    const Case cases[] = {
        {"local access repair", "buttonClose", "buttonOpenParentFolder",
         [](ButtonRowsWorld &w) {
             return new LocalAccessErrorSheet(w.manager, rowsError(SynchroErrorKind::localAccess), w.sheetServices,
                                              &w.window);
         }},
        {"missing disk repair", "buttonClose", "buttonRestartSync",
         [](ButtonRowsWorld &w) {
             return new SystemSyncDirDiskMissingReasonsSheet(
                 w.manager, rowsError(SynchroErrorKind::systemSyncDirDiskMissing), w.sheetServices, &w.window);
         }},
        {"on-demand repair", "buttonClose", "buttonSynchronizeOffline",
         [](ButtonRowsWorld &w) {
             return new SystemUnableToStartVFSReasonSheet(
                 w.manager, rowsError(SynchroErrorKind::systemUnableToStartVFS), w.sheetServices, &w.window);
         }},
        {"removal", "buttonRemove", "buttonCancel",
         [](ButtonRowsWorld &w) { return new RemoveSynchroConfirmationView(w.services.container(), 5, {}, &w.window); },
         true},
        {"send logs", "buttonCancel", "buttonSend",
         [](ButtonRowsWorld &w) { return new SendDebugFolderView(w.services.container(), &w.window); }},
        {"beta", "buttonCancel", "buttonValidate",
         [](ButtonRowsWorld &w) {
             return new DistributionChannelView(BetaOption::doNotJoin, false, w.texts, {}, &w.window);
         }},
        {"version selector", "buttonClose", "confirmButton",
         [](ButtonRowsWorld &w) {
             return new ConflictVersionSelectorView(w.services.container(), {rowsError(SynchroErrorKind::conflict)},
                                                    &w.window);
         }},
        {"batch conflicts", "buttonManageIndividually", "buttonApplyToXFiles",
         [](ButtonRowsWorld &w) {
             auto *page = new QuickConflictsResolutionView(w.services.container(),
                                                           {rowsError(SynchroErrorKind::conflict)}, &w.window);
             // The parent window has no layout, so the page is given the window's 900 by 700 by
             // hand.
             page->resize(w.window.size());
             return page;
         }},
        {"alert", "cancelAction", "mainAction",
         [](ButtonRowsWorld &w) {
             auto *alert = new AlertBox(AlertBox::Tone::warning, QStringLiteral("Title"), QString(), &w.window);
             // The alert's buttons are made here, so they are named here too; the lookup in the
             // loop goes by object name.
             alert->addAction(w.texts.buttonCancel(), AlertBox::Role::cancel)
                 ->setObjectName(QStringLiteral("cancelAction"));
             alert->addAction(w.texts.buttonValidate(), AlertBox::Role::main)
                 ->setObjectName(QStringLiteral("mainAction"));
             return alert;
         }},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.sheet);
        // A new world for each case, so no state or open sheet carries over to the next one; it is
        // destroyed at the end of the turn.
        ButtonRowsWorld world;
        world.show(entry.make(world));
        QWidget *sheet = world.shown;
        auto *left = sheet->findChild<QPushButton *>(QLatin1String(entry.left));
        auto *main = sheet->findChild<QPushButton *>(QLatin1String(entry.main));
        // Stops the whole test, not just this case, because both pointers are dereferenced below.
        ASSERT_TRUE(left && main);
        ASSERT_TRUE(left->isVisibleTo(sheet) && main->isVisibleTo(sheet));
        // Mapped to the sheet, since the buttons may sit in different nested containers whose own
        // coordinates can't be compared.
        const QRect leftArea(left->mapTo(sheet, QPoint()), left->size());
        const QRect mainArea(main->mapTo(sheet, QPoint()), main->size());
        EXPECT_LT(leftArea.right(), mainArea.left()) << "the main action on the right";
        // QRect::right() is left + width - 1, hence the extra - 1. A left button at x 20 and 80
        // wide has right() 99; a main button starting at 108 leaves 108 - 99 - 1 = 8 free pixels
        // and just passes.
        EXPECT_GE(mainArea.left() - leftArea.right() - 1, 8) << "a gap between them";
        EXPECT_EQ(leftArea.height(), mainArea.height()) << "one height";
        EXPECT_EQ(leftArea.top(), mainArea.top()) << "on one line";
        EXPECT_TRUE(main->isDefault());
        EXPECT_FALSE(left->isDefault());
        // In the removal case the right button is the default yet must not have the accent bezel,
        // so being default and being prominent are checked apart.
        EXPECT_EQ(isDrawnProminent(main), !entry.asksBeforeDestroying);
        EXPECT_FALSE(isDrawnProminent(left));
    }
}
