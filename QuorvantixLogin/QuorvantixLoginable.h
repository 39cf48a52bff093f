#pragma once

#include "QuorvantixDI/TypeName.h"
#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/LoginCredentials.h"
#include "QuorvantixLogin/PresentationContext.h"
#include "QuorvantixLogin/QuorvantixLoginDelegate.h"
#include "QuorvantixLogin/Result.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Quorvantix {

// The browser sign-in. Each form opens the login page and ends with exactly one outcome: the
// code and its verifier, or an error (the cancelled-login error of the web session when the
// user gives up or a newer sign-in replaces this one). GUI thread only.
class QuorvantixLoginable {
public:
    using Completion = std::function<void(Result<LoginCredentials>)>;

    virtual ~QuorvantixLoginable() = default;

    virtual const LoginConfig &config() const = 0;

    // Throws the error of a failed sign-in.
    virtual QCoro::Task<LoginCredentials> asWebAuthenticationLoginFrom(PresentationContext anchor,
                                                                       bool useEphemeralSession,
                                                                       bool hideCreateAccountButton) = 0;
    virtual void asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                              bool hideCreateAccountButton, Completion completion) = 0;
    // The delegate is held until its sign-in ends; without one the page still opens.
    virtual void asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                              bool hideCreateAccountButton,
                                              std::shared_ptr<QuorvantixLoginDelegate> delegate) = 0;
    // Ends a pending sign-in as cancelled; its callback, should it still come, is refused.
    virtual void cancel() = 0;
};

} // namespace Quorvantix

QX_DI_TYPE_NAME(Quorvantix::QuorvantixLoginable, "QuorvantixLoginable");
