#pragma once

#include "Lumora/Routers/SynchroRulesItem.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionInfo.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QWidget>

class QAbstractItemModel;
class QPushButton;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExclusionRepository;
class SynchroRulesPreferencesDetailViewModel;
class SheetSlot;
class SynchroRulesPreferencesSheet;
class SynchroRulesTable;
template <class Item>
class SynchroRulesTableModel;

// One kind of rule's page: the engine's default rules, read-only, then the user's own with the
// add-rule button, and, while there are any, their table with the removal buttons under it.
// The offered applications are fetched again each time the page shows.
class SynchroRulesPreferencesDetailView final : public QWidget {
    Q_OBJECT

public:
    SynchroRulesPreferencesDetailView(QuorvantixDI::SimpleResolvable &container, SynchroRulesItem item,
                                      ExclusionRepository &repository, QWidget *parent);

    SynchroRulesPreferencesDetailViewModel *viewModel() const { return m_viewModel; }
    QAbstractItemModel *defaultModel() const;
    QAbstractItemModel *userModel() const;
    QPushButton *addButton() const { return m_addButton; }
    // Absent while no sheet shows.
    SynchroRulesPreferencesSheet *sheet() const;

    void showSheet();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *defaultSection();
    QWidget *userSection();
    void refreshRules();
    void refreshSelection();

    QuorvantixDI::SimpleResolvable &m_container;
    LumoraLocalizable m_texts;
    SynchroRulesPreferencesDetailViewModel *m_viewModel;
    SynchroRulesTableModel<UIExclusionTemplateInfo> *m_defaultTemplates = nullptr;
    SynchroRulesTableModel<UIExclusionTemplateInfo> *m_userTemplates = nullptr;
    SynchroRulesTableModel<UIExclusionAppInfo> *m_defaultApps = nullptr;
    SynchroRulesTableModel<UIExclusionAppInfo> *m_userApps = nullptr;
    QPushButton *m_addButton = nullptr;
    QWidget *m_userList = nullptr;
    QWidget *m_userButtons = nullptr;
    QPushButton *m_removeButton = nullptr;
    // The sheet goes over the window; the slot closes it when this page is replaced.
    SheetSlot *m_sheet;
};

} // namespace Lumora
