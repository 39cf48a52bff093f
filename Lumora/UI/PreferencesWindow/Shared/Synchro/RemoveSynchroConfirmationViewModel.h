#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;

// Removes one synchronisation once the user confirmed: records the removal, sends it to the
// engine and reports the outcome through finished. GUI thread only.
class RemoveSynchroConfirmationViewModel final : public QObject {
    Q_OBJECT

public:
    RemoveSynchroConfirmationViewModel(QuorvantixDI::SimpleResolvable &container, qint32 synchroDbId, QObject *parent);

    bool isLoading() const { return m_isLoading; }
    Binding<bool> isLoadingBinding();
    // Emits finished once the engine answered, with its error or none.
    QCoro::Task<> removeSynchro();

Q_SIGNALS:
    void changed();
    void finished(std::exception_ptr failure);

private:
    QuorvantixDI::SimpleResolvable &m_container;
    qint32 m_synchroDbId;
    std::shared_ptr<MatomoUtils> m_matomo;
    bool m_isLoading = false;
};

} // namespace Lumora
