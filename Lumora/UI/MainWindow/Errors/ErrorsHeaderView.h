#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Platform {
class Clock;
}

namespace Lumora {

class ErrorsViewModel;
class GenericErrorAlert;
class LoadingButton;
class StyledTextLabel;

// The errors page's header: the number of errors as its title, and Refresh, which shows progress
// while the engine refreshes the errors and the generic alert when it fails. Without a
// synchronisation Refresh asks nothing. Its two flags start false with each new header.
class ErrorsHeaderView final : public QWidget {
    Q_OBJECT

public:
    ErrorsHeaderView(std::optional<qint32> synchroDbId, qsizetype errorsCount, ErrorsViewModel &model,
                     std::shared_ptr<Platform::Clock> clock, QWidget *parent);

    void configure(std::optional<qint32> synchroDbId, qsizetype errorsCount);

    bool isLoading() const { return m_isLoading; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    StyledTextLabel *titleLabel() const { return m_title; }
    LoadingButton *refreshButton() const { return m_refresh; }
    GenericErrorAlert *genericErrorAlert() const { return m_alert; }

private:
    static QCoro::Task<> refreshList(QPointer<ErrorsHeaderView> header, QPointer<ErrorsViewModel> model,
                                     std::optional<qint32> synchroDbId);

    QPointer<ErrorsViewModel> m_model;
    std::optional<qint32> m_synchroDbId;
    qsizetype m_errorsCount = -1;
    bool m_isLoading = false;
    bool m_isShowingGenericError = false;
    StyledTextLabel *m_title;
    LoadingButton *m_refresh;
    GenericErrorAlert *m_alert;
};

} // namespace Lumora
