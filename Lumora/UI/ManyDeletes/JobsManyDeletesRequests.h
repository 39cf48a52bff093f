/*
 * Passes each request on to one of two job objects built on the same container: answers about
 * deletions go to the sync jobs, changed settings to the parameters jobs.
 */
#pragma once

#include "Lumora/UI/ManyDeletes/ManyDeletesRequesting.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"

namespace Lumora {

// The many-deletions requests sent through the engine's jobs.
class JobsManyDeletesRequests final : public ManyDeletesRequesting {
public:
    explicit JobsManyDeletesRequests(QuorvantixDI::SimpleResolvable *container)
        : m_syncJobs(container), m_parametersJobs(container)
    {
    }

    QCoro::Task<> acknowledgeManyDeletes(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice) override
    {
        // The job's task is returned as it is, so a failure surfaces where the caller awaits it.
        return m_syncJobs.acknowledgeManyDeletes(syncDbId, userChoice);
    }
    QCoro::Task<> updateParameters(ParametersInfo parametersInfo) override
    {
        return m_parametersJobs.updateParameters(std::move(parametersInfo));
    }

private:
    SyncJobs m_syncJobs;
    ParametersJobs m_parametersJobs;
};

} // namespace Lumora
