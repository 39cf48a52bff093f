/*
 * Moves the authorisation code and the verifier into one request and picks the user's database id
 * out of the reply.
 */
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"

namespace Lumora {

LoginJob::LoginJob(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<qint32> LoginJob::login(QString code, QString verifier) const
{
    return m_queryFetcher.send<LoginResponse>(
        RequestNum::LOGIN_REQUESTTOKEN, LoginQuery{std::move(code), std::move(verifier)}, &LoginResponse::userDbId);
}

} // namespace Lumora
