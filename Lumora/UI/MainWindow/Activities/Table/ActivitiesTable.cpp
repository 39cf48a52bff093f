/*
 * Shows the activity rows in a table and turns clicks and keys on the folder and status cells into
 * actions. Mouse and keyboard both end in openFolder or openOptionsMenu, which check the row and
 * work on the model's context for it. The options menu is built anew for each opening, from what
 * the row's status allows, and its items act on a copy of that context. Cells are painted by one
 * delegate per column, and the same delegates' rectangles decide what a click hits.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"

#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableStatusView.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivityNameDelegate.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowStatus.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivityTextDelegate.h"
#include "Lumora/UI/MainWindow/Activities/Table/ProgressIndicatorView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/Clock.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

namespace Lumora {

namespace {

constexpr int kFolderColumnWidth = 180;
constexpr int kSizeColumnWidth = 90;
constexpr int kStatusColumnWidth = 96;

// The name becomes the action's object name, so it stays the same whatever language the text is
// in.
struct MenuEntryLook {
    const char *name;
    QString text;
    ImageAsset image;
};

MenuEntryLook menuEntryLook(ActivityRowStatus::MenuEntry entry, const LumoraLocalizable &texts)
{
    using Entry = ActivityRowStatus::MenuEntry;
    switch (entry) {
    case Entry::openInFinder:
        return {"buttonOpenInFinder", texts.buttonOpenInFinder(), LumoraResources::finder()};
    case Entry::openInBrowser:
        return {"buttonOpenInBrowser", texts.buttonOpenInBrowser(), LumoraResources::lumoraFoldersStacked()};
    case Entry::copyShareLink:
        return {"buttonCopyShareLink", texts.buttonCopyShareLink(), LumoraResources::squareArrowUp()};
    case Entry::fixErrors:
        // Leaves the switch for the return below it, so the function has a result on every path.
        break;
    }
    return {"buttonFixErrors", texts.buttonFixErrors(), LumoraResources::warning()};
}

} // namespace

ActivitiesTable::ActivitiesTable(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QTableView(parent), m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup), m_actions(container),
      m_model(
          new ActivitiesTableModel(m_lookup, FriendlyRelativeFormatStyle(container.resolve<Platform::Clock>()), this)),
      m_status(new ActivitiesTableStatusView(m_lookup, this))
{
    setObjectName(QStringLiteral("ActivitiesTable"));
    setAccessibleName(QStringLiteral("ActivitiesTable"));
    // The model comes before the header settings below: a header has no sections until its model
    // supplies columns, and the per-column modes and widths need them.
    setModel(m_model);
    // The view does not take ownership of a column's delegate, so each is given the table as its
    // parent to be deleted with it.
    setItemDelegateForColumn(ActivitiesTableModel::nameColumn, new ActivityNameDelegate(this));
    setItemDelegateForColumn(ActivitiesTableModel::folderColumn,
                             new ActivityTextDelegate(ActivityTextDelegate::Style::link, this));
    setItemDelegateForColumn(ActivitiesTableModel::sizeColumn,
                             new ActivityTextDelegate(ActivityTextDelegate::Style::plain, this));
    setItemDelegateForColumn(ActivitiesTableModel::statusColumn, m_status);
    // Only the easing row's ring is drawn again, not the whole page.
    connect(m_status->progressIndicator(), &ProgressIndicatorView::changed, this, [this](qint32 rowId) {
        // The indicator reports a row by id, not by position, because rows may move or vanish
        // while a ring is easing. A negative result means the row is gone and there is nothing to
        // redraw.
        const int row = m_model->indexOf(rowId);
        if (row >= 0)
            update(m_model->index(row, ActivitiesTableModel::statusColumn));
    });

    // Cells cannot be selected, but the view still keeps a current index, and keyPressEvent relies
    // on it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus out of the table instead of from cell to cell; the arrow keys still move
    // between cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // One height for every row: the view never measures rows, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name column takes the width the others leave. Folder, size and status start at 180 + 90
    // + 96 = 366, so a viewport 800 wide leaves 434 for the name.
    horizontalHeader()->setSectionResizeMode(ActivitiesTableModel::nameColumn, QHeaderView::Stretch);
    horizontalHeader()->resizeSection(ActivitiesTableModel::folderColumn, kFolderColumnWidth);
    horizontalHeader()->resizeSection(ActivitiesTableModel::sizeColumn, kSizeColumnWidth);
    horizontalHeader()->resizeSection(ActivitiesTableModel::statusColumn, kStatusColumnWidth);
}

ActivitiesTable::~ActivitiesTable() = default;

void ActivitiesTable::setContexts(QList<UISynchroNodeContext> contexts)
{
    // Remembered so that a refresh does not move the list under the reader. The scroll bar bounds
    // the value to its range: 400 put back into a range that ends at 150 becomes 150.
    const int scrolled = verticalScrollBar()->value();
    m_model->setContexts(std::move(contexts));
    verticalScrollBar()->setValue(scrolled);
}

void ActivitiesTable::openFolder(int row)
{
    // A row outside the model is ignored, so callers may pass a row number without checking it
    // first.
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_actions.openParentFolder(m_model->contextAt(row));
}

QMenu *ActivitiesTable::optionsMenu() const
{
    return m_menu;
}

void ActivitiesTable::openOptionsMenu(int row)
{
    // Built before the open menu is touched: a row without options yields null and leaves that
    // menu as it is.
    QMenu *menu = makeOptionsMenu(row);
    if (!menu)
        return;
    // Closing is enough to dispose of the old menu, as makeOptionsMenu sets it to delete itself on
    // close.
    if (m_menu)
        m_menu->close();
    m_menu = menu;
    const QRect cell = visualRect(m_model->index(row, ActivitiesTableModel::statusColumn));
    const QRect button = ActivitiesTableStatusView::optionButtonRect(cell);
    // The cell's rectangle is in viewport coordinates, so the viewport must do the mapping; the
    // table's own would be off by the height of the column header. The call returns at once,
    // without waiting for a choice.
    menu->popup(viewport()->mapToGlobal(button.bottomLeft()));
}

// Returns null for a row outside the model or one whose status offers no options. Otherwise the
// menu is a child of the table and also deletes itself when closed, so a caller must not delete it
// or keep a plain pointer past that.
QMenu *ActivitiesTable::makeOptionsMenu(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    const UISynchroNodeContext context = m_model->contextAt(row);
    const ActivityRowStatus status(context.node);
    if (!status.shouldDisplayOptionButton())
        return nullptr;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("buttonShowOption"));
    menu->setAccessibleName(m_texts.buttonShowOption());
    // A local copy for the handlers to capture by value, so that they do not reach back into the
    // table's members.
    const ActivityRowActions actions = m_actions;
    for (const auto &section : status.menuSections()) {
        // Asking the menu, not counting sections, keeps a separator from coming first even if the
        // first section is empty. Sections of two and one entries give two items, a separator and
        // one item.
        if (!menu->isEmpty())
            menu->addSeparator();
        for (const ActivityRowStatus::MenuEntry entry : section) {
            const MenuEntryLook look = menuEntryLook(entry, m_texts);
            QAction *action = menu->addAction(tintedIcon(look.image.image(), ColorToken::textPrimary), look.text);
            action->setObjectName(QString::fromLatin1(look.name));
            // The row may be refreshed away while the menu is open: the action keeps its copy.
            connect(action, &QAction::triggered, this, [actions, context, entry] {
                using Entry = ActivityRowStatus::MenuEntry;
                switch (entry) {
                case Entry::openInFinder:
                    actions.openInFinder(context);
                    break;
                case Entry::openInBrowser:
                    actions.openInBrowser(context);
                    break;
                case Entry::copyShareLink:
                    actions.copyShareLink(context);
                    break;
                case Entry::fixErrors:
                    actions.navigateToErrorsView();
                    break;
                }
            });
        }
    }
    return menu;
}

void ActivitiesTable::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const bool activates =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Return and Enter open the folder; Space is left to the base class here, though it opens the
    // menu in the status column. A handled key returns early so that the view does not act on it
    // too.
    if (current.isValid() && current.column() == ActivitiesTableModel::folderColumn &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        openFolder(current.row());
        return;
    }
    if (current.isValid() && current.column() == ActivitiesTableModel::statusColumn &&
        (activates || event->key() == Qt::Key_Menu)) {
        openOptionsMenu(current.row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void ActivitiesTable::mouseReleaseEvent(QMouseEvent *event)
{
    // The view finishes its own release handling first, before a folder or menu is opened. The
    // button check follows, so other buttons still get the normal handling.
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return;
    const QRect cell = visualRect(index);
    // Only the drawn text counts as the link, so a click on the blank part of the cell does
    // nothing. The font and text passed here have to match what the delegate paints, or the
    // clickable area would drift from the visible one.
    if (index.column() == ActivitiesTableModel::folderColumn &&
        ActivityTextDelegate::textRect(cell, font(), index.data().toString()).contains(position))
        openFolder(index.row());
    else if (index.column() == ActivitiesTableModel::statusColumn &&
             ActivitiesTableStatusView::optionButtonRect(cell).contains(position))
        openOptionsMenu(index.row());
}

} // namespace Lumora
