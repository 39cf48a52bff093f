#pragma once

#include "Lumora/Routers/SynchroRulesItem.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionInfo.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QSet>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExclusionRepository;

// One kind of rule's page: the applications still offered for exclusion, the selection of the
// user's rules, and the changes of the user's list. A change shows in the repository's lists at
// once and goes to the engine on the next turn as a whole list; each change is its own task, none
// is queued. GUI thread only.
class SynchroRulesPreferencesDetailViewModel final : public QObject {
    Q_OBJECT

public:
    SynchroRulesPreferencesDetailViewModel(QuorvantixDI::SimpleResolvable &container, SynchroRulesItem item,
                                           ExclusionRepository &repository, QObject *parent);
    ~SynchroRulesPreferencesDetailViewModel() override;

    SynchroRulesItem item() const { return m_item; }
    ExclusionRepository &repository() const { return m_repository; }
    // The repository's lists as last published.
    const UIExclusionInfo &exclusionInfo() const { return m_exclusionInfo; }

    // Offered applications that are not among the user's rules: identifier to name, in the
    // identifiers' order.
    const QMap<QString, QString> &appList() const { return m_appList; }
    bool userHasExclusionRules() const;
    // Only the application page's button, while nothing is offered.
    bool isButtonDisabled() const { return m_item == SynchroRulesItem::apps && m_appList.isEmpty(); }

    // Selection keys are the rows' ids: a pattern, or an application's name.
    const QSet<QString> &selection() const { return m_selection; }
    void setSelected(const QString &id, bool selected);
    void clearSelection();

    // Asks the engine's table of applications again; a failure is printed and keeps the list.
    void getAppList();
    // Removes every user rule whose id is selected.
    void removeSelectedRules();
    // The notify switch of the user pattern at that row, which must still hold `id`: equal patterns may be listed
    // twice.
    void setWarning(int row, const QString &id, bool warning);

    // The new-rule sheet's saves: the rule is appended (no duplicate check), shown at once and
    // sent; a refusal puts the list back, and the sheet says so.
    // True when the engine took the rule.
    QCoro::Task<bool> saveTemplate(QString pattern, bool isNotified);
    QCoro::Task<bool> saveApp(QString appId, QString name);

Q_SIGNALS:
    // The rule lists changed.
    void rulesChanged();
    void appListChanged();
    void selectionChanged();

private:
    QCoro::Task<> fetchAppList();
    QCoro::Task<> removeTemplates(QList<UIExclusionTemplateInfo> previous, QSet<QString> previousSelection);
    QCoro::Task<> removeApps(QList<UIExclusionAppInfo> remaining);
    QCoro::Task<> sendTemplates(QList<UIExclusionTemplateInfo> previous);
    void writeTemplates(QList<UIExclusionTemplateInfo> templates);
    void writeApps(QList<UIExclusionAppInfo> apps);
    void setSelection(QSet<QString> selection);

    QuorvantixDI::SimpleResolvable &m_container;
    SynchroRulesItem m_item;
    ExclusionRepository &m_repository;
    UIExclusionInfo m_exclusionInfo;
    QMap<QString, QString> m_appList;
    QSet<QString> m_selection;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
