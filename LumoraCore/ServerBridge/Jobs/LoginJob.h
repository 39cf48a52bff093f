#pragma once

#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// Hands the browser login's authorisation code and PKCE verifier to the engine. Neither text is
// ever logged: the fetcher's lines name the request, never its body.
class LoginJob {
public:
    explicit LoginJob(QuorvantixDI::SimpleResolvable *container);

    // Returns the database id of the signed-in user.
    QCoro::Task<qint32> login(QString code, QString verifier) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
