#pragma once

#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The search in one synchronisation's drive: the text typed, the first page of results for the
// latest text, and opening a result on this computer when it is there.
class SearchViewModel final : public QObject {
    Q_OBJECT

public:
    SearchViewModel(qint32 syncDbId, qint64 driveId, QUrl synchroLocalPath, QuorvantixDI::SimpleResolvable &container,
                    QObject *parent = nullptr);

    qint32 syncDbId() const { return m_syncDbId; }
    qint64 driveId() const { return m_driveId; }
    const QUrl &synchroLocalPath() const { return m_synchroLocalPath; }
    const QString &searchText() const { return m_searchText; }
    const QList<UISearchResponse> &results() const { return m_results; }
    // Absent while the synchronisation's state is unknown.
    std::optional<bool> isSynchroPaused() const;

    // An empty text clears the results; another searches, and only the latest answer is kept.
    void setSearchText(const QString &text);
    // Opens the result where it is on this computer; one that is not there opens nothing here.
    void open(const UISearchResponse &result);

Q_SIGNALS:
    void resultsChanged();

private:
    static QCoro::Task<> runSearch(QPointer<SearchViewModel> self, QString text, quint64 generation);

    qint32 m_syncDbId;
    qint64 m_driveId;
    QUrl m_synchroLocalPath;
    QuorvantixDI::SimpleResolvable &m_container;
    QString m_searchText;
    QList<UISearchResponse> m_results;
    quint64 m_generation = 0;
};

} // namespace Lumora
