/*
 * Lays out one page of exclusion rules, for applications or for file patterns, as a read-only
 * default section above an editable user section. The view model's item decides at construction
 * which pair of table models exists, and the pair that stays null tells later code which kind of
 * page this is. Rows and selection flow from the view model's signals through the two refresh
 * methods into the table models, while ticks, switches and button presses go back to the view
 * model as calls. Both sections must be built before any refresh runs, because the refresh methods
 * use their widgets without a null check.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailViewModel.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesTable.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesTableModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/DestructiveColor.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The section spacing is the whole gap wanted above a table, not an amount to add. The layouts
// already put 8 between neighbours, so the code below adds only the difference: 16 - 8 = 8.
constexpr int kSynchroRulesPageSpacing = 24;
constexpr int kSynchroRulesSectionSpacing = 16;
constexpr int kSynchroRulesHeaderSpacing = 8;

using TemplateColumn = SynchroRulesTableModel<UIExclusionTemplateInfo>::Column;
using AppColumn = SynchroRulesTableModel<UIExclusionAppInfo>::Column;
using TemplateCell = SynchroRulesTableModel<UIExclusionTemplateInfo>::Cell;
using AppCell = SynchroRulesTableModel<UIExclusionAppInfo>::Cell;

// Builds a section widget with its title and wrapped description, and hands its layout back
// through column so that the caller can append the rest of the section under the labels. The
// layout pointer is written unconditionally, so column must not be null.
QWidget *synchroRulesHeader(const QString &title, const QString &detail, const QString &name, QWidget *parent,
                            QVBoxLayout **column)
{
    auto *header = new QWidget(parent);
    header->setObjectName(name);
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSynchroRulesHeaderSpacing);
    auto *titleLabel = plainLabel(title, Font::Tokens::bodyEmphasized(), header);
    setForeground(titleLabel, ColorToken::textPrimary);
    auto *detailLabel = plainLabel(detail, Font::Tokens::callout(), header);
    detailLabel->setWordWrap(true);
    setForeground(detailLabel, ColorToken::textSecondary);
    layout->addWidget(titleLabel);
    layout->addWidget(detailLabel);
    *column = layout;
    return header;
}

} // namespace

SynchroRulesPreferencesDetailView::SynchroRulesPreferencesDetailView(QuorvantixDI::SimpleResolvable &container,
                                                                     SynchroRulesItem item,
                                                                     ExclusionRepository &repository, QWidget *parent)
    : QWidget(parent), m_container(container), m_texts(MainWindowScreenServices::from(container).texts),
      m_viewModel(new SynchroRulesPreferencesDetailViewModel(container, item, repository, this)),
      m_sheet(new SheetSlot(this))
{
    setObjectName(QStringLiteral("SynchroRulesPreferencesDetailView"));
    QVBoxLayout *page = addScrollingForm(this);
    page->setSpacing(kSynchroRulesPageSpacing);
    page->setContentsMargins(kSynchroRulesPageSpacing, kSynchroRulesPageSpacing, kSynchroRulesPageSpacing,
                             kSynchroRulesPageSpacing);
    // These calls create the table models, the add button and the removal row, reading the texts
    // and the view model that the initialiser list has already set up. They have to stay ahead of
    // the connections and first refreshes below.
    page->addWidget(defaultSection());
    page->addWidget(userSection());
    page->addStretch(1);

    connect(m_viewModel, &SynchroRulesPreferencesDetailViewModel::rulesChanged, this,
            &SynchroRulesPreferencesDetailView::refreshRules);
    connect(m_viewModel, &SynchroRulesPreferencesDetailViewModel::selectionChanged, this,
            &SynchroRulesPreferencesDetailView::refreshSelection);
    connect(m_viewModel, &SynchroRulesPreferencesDetailViewModel::appListChanged, this,
            [this] { m_addButton->setEnabled(!m_viewModel->isButtonDisabled()); });
    // The view model subscribes to the rules in its own constructor, before the connections above
    // exist, so a value it received by then raised no refresh here. These direct calls bring the
    // page to the current state.
    refreshRules();
    refreshSelection();
    m_addButton->setEnabled(!m_viewModel->isButtonDisabled());
}

// Creates exactly one of m_defaultApps and m_defaultTemplates and leaves the other null, which
// defaultModel() and refreshRules() rely on. The model starts without rows; refreshRules() fills
// it.
QWidget *SynchroRulesPreferencesDetailView::defaultSection()
{
    const SynchroRulesItem item = m_viewModel->item();
    QVBoxLayout *column = nullptr;
    QWidget *section = synchroRulesHeader(m_texts.defaultExclusionFileListHeader(), description(item, m_texts),
                                          QStringLiteral("defaultSection"), this, &column);
    // The spacer adds 8 to the layout's own 8, giving 16 between the description and the table.
    column->addSpacing(kSynchroRulesSectionSpacing - kSynchroRulesHeaderSpacing);
    SynchroRulesTable *table = nullptr;
    if (item == SynchroRulesItem::apps) {
        m_defaultApps = new SynchroRulesTableModel<UIExclusionAppInfo>(
            {AppColumn{
                 {m_texts.labelName()}, AppCell::text, [](const UIExclusionAppInfo &app) { return app.displayName; }},
             AppColumn{{m_texts.labelAppID()}, AppCell::text, [](const UIExclusionAppInfo &app) { return app.app; }}},
            this);
        table = new SynchroRulesTable(m_defaultApps, section);
        // The user tables pass 0 here, the index of their tick-box column; this table has no such
        // column, hence -1, and its names are in column 0.
        table->setColumnRoles(-1, 0);
    } else {
        m_defaultTemplates = new SynchroRulesTableModel<UIExclusionTemplateInfo>(
            {TemplateColumn{{m_texts.labelName()},
                            TemplateCell::text,
                            [](const UIExclusionTemplateInfo &rule) { return rule.displayName; }}},
            this);
        table = new SynchroRulesTable(m_defaultTemplates, section);
        table->setColumnRoles(-1, 0);
    }
    table->setObjectName(QStringLiteral("defaultRules"));
    table->setAccessibleName(m_texts.defaultExclusionFileListHeader());
    column->addWidget(table);
    return section;
}

// Puts the add button straight into the section, and the table with its removal row into
// m_userList. Only that inner widget is hidden when the user has no rules, so the button for
// adding the first one stays visible. The choice of model must follow the same item test as
// defaultSection().
QWidget *SynchroRulesPreferencesDetailView::userSection()
{
    const SynchroRulesItem item = m_viewModel->item();
    QVBoxLayout *column = nullptr;
    QWidget *section = synchroRulesHeader(m_texts.userExclusionFileListHeader(), headerDescription(item, m_texts),
                                          QStringLiteral("userSection"), this, &column);
    m_addButton = new BorderedProminentButton(m_texts.buttonAddFileExclusionRule(), section);
    m_addButton->setObjectName(QStringLiteral("buttonAddFileExclusionRule"));
    m_addButton->setAccessibleName(m_texts.buttonAddFileExclusionRule());
    m_addButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(m_addButton, &QPushButton::clicked, this, &SynchroRulesPreferencesDetailView::showSheet);
    column->addWidget(m_addButton, 0, Qt::AlignLeading);

    m_userList = new QWidget(section);
    m_userList->setObjectName(QStringLiteral("userList"));
    auto *list = new QVBoxLayout(m_userList);
    // The extra 8 above the table is a margin inside m_userList rather than a spacer in the
    // section, so it disappears together with the list when there are no rules. Added to the
    // section's 8, it makes the same 16 as in the default section.
    list->setContentsMargins(0, kSynchroRulesSectionSpacing - kSynchroRulesHeaderSpacing, 0, 0);
    list->setSpacing(kSynchroRulesHeaderSpacing);
    SynchroRulesTable *table = nullptr;
    // Selection goes by rule id and ignores the row, so a tick stays with its rule when the rows
    // around it change.
    const auto select = [model = m_viewModel](int, const QString &id, bool on) { model->setSelected(id, on); };
    if (item == SynchroRulesItem::apps) {
        // The user's applications show their identifiers, under the name column's title.
        m_userApps = new SynchroRulesTableModel<UIExclusionAppInfo>(
            {AppColumn{{}, AppCell::selection},
             AppColumn{{m_texts.labelName()}, AppCell::text, [](const UIExclusionAppInfo &app) { return app.app; }}},
            this);
        // The application table has no warning column, so its second callback is left empty.
        m_userApps->setToggles(select, {});
        table = new SynchroRulesTable(m_userApps, m_userList);
        table->setColumnRoles(0, 1);
    } else {
        m_userTemplates = new SynchroRulesTableModel<UIExclusionTemplateInfo>(
            {TemplateColumn{{}, TemplateCell::selection},
             TemplateColumn{{m_texts.labelRules()},
                            TemplateCell::text,
                            [](const UIExclusionTemplateInfo &rule) { return rule.displayName; }},
             TemplateColumn{{m_texts.labelNotifyIfFileExcluded()}, TemplateCell::warning}},
            this);
        // A warning switch passes its row as well as the id, because setWarning() edits the list
        // by position and uses the id to check that the same rule is still there.
        m_userTemplates->setToggles(
            select, [model = m_viewModel](int row, const QString &id, bool on) { model->setWarning(row, id, on); });
        table = new SynchroRulesTable(m_userTemplates, m_userList);
        table->setColumnRoles(0, 1);
    }
    table->setObjectName(QStringLiteral("userRules"));
    table->setAccessibleName(m_texts.userExclusionFileListHeader());
    list->addWidget(table);

    m_userButtons = new QWidget(m_userList);
    m_userButtons->setObjectName(QStringLiteral("userRulesButtons"));
    auto *buttons = new QHBoxLayout(m_userButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Created without a label: refreshSelection() sets one that depends on how many rules are
    // ticked.
    m_removeButton = new QPushButton(m_userButtons);
    m_removeButton->setObjectName(QStringLiteral("buttonRemoveFileExclusionRule"));
    // In a QDialog a push button is auto-default, so Enter could otherwise trigger the removal.
    m_removeButton->setAutoDefault(false);
    setForeground(m_removeButton, destructiveColor());
    connect(m_removeButton, &QPushButton::clicked, m_viewModel,
            &SynchroRulesPreferencesDetailViewModel::removeSelectedRules);
    // The pattern table's Cancel is borderless; the application table's keeps the default style.
    QPushButton *cancel = item == SynchroRulesItem::files
                              ? static_cast<QPushButton *>(new BorderlessButton(m_texts.buttonCancel(), m_userButtons))
                              : new QPushButton(m_texts.buttonCancel(), m_userButtons);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setAccessibleName(m_texts.buttonCancel());
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, m_viewModel, &SynchroRulesPreferencesDetailViewModel::clearSelection);
    // Equal stretches on both sides keep the two buttons centred.
    buttons->addStretch(1);
    buttons->addWidget(m_removeButton);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    // The row keeps its place while hidden, so the page does not jump when a box is ticked.
    QSizePolicy keep = m_userButtons->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_userButtons->setSizePolicy(keep);
    list->addWidget(m_userButtons);
    column->addWidget(m_userList);
    return section;
}

// One of the two pointers is set from construction on, so the result is not null. The cast gives
// both branches of the conditional a common type.
QAbstractItemModel *SynchroRulesPreferencesDetailView::defaultModel() const
{
    return m_defaultApps ? static_cast<QAbstractItemModel *>(m_defaultApps) : m_defaultTemplates;
}

QAbstractItemModel *SynchroRulesPreferencesDetailView::userModel() const
{
    return m_userApps ? static_cast<QAbstractItemModel *>(m_userApps) : m_userTemplates;
}

void SynchroRulesPreferencesDetailView::refreshRules()
{
    const UIExclusionInfo &info = m_viewModel->exclusionInfo();
    // This one test also settles the user model: both sections choose by the same item, so
    // m_userApps exists whenever m_defaultApps does.
    if (m_defaultApps) {
        m_defaultApps->setRows(info.defaultExcludedApps);
        m_userApps->setRows(info.userExcludedApps);
    } else {
        m_defaultTemplates->setRows(info.defaultExcludedTemplates);
        // A row whose switch changed but whose value did not (a change on a row that has gone)
        // still shows the list's value again.
        m_userTemplates->setRows(info.userExcludedTemplates);
        // Column 2 holds the warning switches. With three rules the signal covers rows 0 to 2;
        // with none the last row would be -1, which is no valid index, so nothing is emitted.
        if (m_userTemplates->rowCount() > 0)
            Q_EMIT m_userTemplates->dataChanged(m_userTemplates->index(0, 2),
                                                m_userTemplates->index(m_userTemplates->rowCount() - 1, 2),
                                                {Qt::CheckStateRole});
    }
    // Depends on the user's rules of this page's kind only; the default rules do not keep the list
    // visible.
    m_userList->setVisible(m_viewModel->userHasExclusionRules());
}

// Passes the whole set to the user table, so ticks cleared or restored by the view model show up
// just like those made by hand.
void SynchroRulesPreferencesDetailView::refreshSelection()
{
    const QSet<QString> &selection = m_viewModel->selection();
    if (m_userApps)
        m_userApps->setSelection(selection);
    else
        m_userTemplates->setSelection(selection);
    m_removeButton->setText(m_texts.buttonRemoveFileExclusionRule(selection.size()));
    // Must come after setText(), since it reads the new label back.
    m_removeButton->setAccessibleName(m_removeButton->text());
    // Hidden rather than transparent, so the buttons also leave the Tab order.
    m_userButtons->setVisible(!selection.isEmpty());
}

// The first show starts a fetch as well, which is why the constructor does not ask for the
// application list itself.
void SynchroRulesPreferencesDetailView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page that shows again fetches again; the window coming back from the taskbar does not.
    if (!event->spontaneous())
        m_viewModel->getAppList();
}

// qobject_cast gives null both for a null pointer and for an object of another class, so callers
// have to test the result.
SynchroRulesPreferencesSheet *SynchroRulesPreferencesDetailView::sheet() const
{
    return qobject_cast<SynchroRulesPreferencesSheet *>(m_sheet->sheet());
}

// The sheet is built inside the callback, so a press that keeps the open sheet need not create
// another. It receives the view model by reference and must not outlive it.
void SynchroRulesPreferencesDetailView::showSheet()
{
    // One new-rule sheet at a time: a second press keeps the open one.
    m_sheet->present(QStringLiteral("newRule"),
                     [this] { return new SynchroRulesPreferencesSheet(m_container, *m_viewModel, this); });
}

} // namespace Lumora
