#pragma once

class QDialog;
class QWidget;

namespace Lumora {

// Whom a sheet blocks: its window (the usual case), or the whole application for the few
// questions that must be answered before anything else.
enum class SheetModality {
    window,
    application,
};

// The one place a dialog becomes a sheet: a window of its own, transient for the top-level
// window of the widget asking, modal, without minimise or maximise, deleted once closed or once
// the widget asking goes, sized from its content within that window, Escape rejecting it as
// Cancel does.
class SheetHost {
public:
    SheetHost() = delete;

    // Narrower than this, a sheet's wrapped text turns into a column of a few words a line.
    static constexpr int readingWidth = 420;

    // Reparents the dialog to the window of `asking` (none: a free-standing sheet) and sets
    // its flags and modality. Called from the sheet's constructor, before its content.
    static void configure(QDialog *dialog, QWidget *asking, SheetModality modality = SheetModality::window);
    // Sizes the sheet to its content and opens it: with open(), or shown for an
    // application-modal one (which open() would make window-modal). From then on it follows its
    // content as that changes, unless it gave itself a size before.
    static void present(QDialog *dialog);
    // Gives the sheet the size its content asks for, within its window and its screen: its
    // content's preferred width (at least the reading width), the height its text needs at that
    // width, and room for what its scroll areas hold.
    static void fit(QDialog *dialog);
    // The top-level window a sheet asked for by `asking` goes over.
    static QWidget *windowOf(QWidget *asking);
};

} // namespace Lumora
