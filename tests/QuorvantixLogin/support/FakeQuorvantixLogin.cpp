/*
 * Imitates a sign-in that a test finishes by hand. The three ways to start one meet in the
 * completion form, which stores the completion, and the ways to end one meet in end(), which hands
 * the stored completion its result.
 */
#include "support/FakeQuorvantixLogin.h"

namespace LoginTesting {

// Wraps the completion form as a task; the lambda is mutable so that the captured anchor can be
// moved on.
QCoro::Task<Quorvantix::LoginCredentials>
FakeQuorvantixLogin::asWebAuthenticationLoginFrom(Quorvantix::PresentationContext anchor, bool useEphemeralSession,
                                                  bool hideCreateAccountButton)
{
    return Quorvantix::awaitCompletion<Quorvantix::LoginCredentials>(
        [this, anchor = std::move(anchor), useEphemeralSession, hideCreateAccountButton](Completion done) mutable {
            asWebAuthenticationLoginFrom(std::move(anchor), useEphemeralSession, hideCreateAccountButton,
                                         std::move(done));
        });
}

void FakeQuorvantixLogin::asWebAuthenticationLoginFrom(Quorvantix::PresentationContext, bool,
                                                       bool hideCreateAccountButton, Completion completion)
{
    // Comes before storing the new completion; afterwards it would cancel the new sign-in, and the
    // older one would get no outcome.
    end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(Quorvantix::WebAuthSessionError::canceledLogin()));
    ++starts;
    lastHideCreateAccountButton = hideCreateAccountButton;
    m_pending = std::move(completion);
}

void FakeQuorvantixLogin::asWebAuthenticationLoginFrom(Quorvantix::PresentationContext anchor, bool useEphemeralSession,
                                                       bool hideCreateAccountButton,
                                                       std::shared_ptr<Quorvantix::QuorvantixLoginDelegate> delegate)
{
    // The lambda owns the delegate, so releasing the stored completion also releases this hold on
    // it.
    asWebAuthenticationLoginFrom(
        std::move(anchor), useEphemeralSession, hideCreateAccountButton,
        [delegate = std::move(delegate)](Quorvantix::Result<Quorvantix::LoginCredentials> result) {
            if (!delegate)
                return;
            if (result.isSuccess())
                delegate->didCompleteLoginWith(result.get().code, result.get().verifier);
            else
                delegate->didFailLoginWith(result.error());
        });
}

void FakeQuorvantixLogin::cancel()
{
    ++cancels;
    end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(Quorvantix::WebAuthSessionError::canceledLogin()));
}

bool FakeQuorvantixLogin::succeed(QString code, QString verifier)
{
    return end(Quorvantix::Result<Quorvantix::LoginCredentials>::success({std::move(code), std::move(verifier)}));
}

bool FakeQuorvantixLogin::fail(std::exception_ptr error)
{
    return end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(std::move(error)));
}

bool FakeQuorvantixLogin::end(Quorvantix::Result<Quorvantix::LoginCredentials> result)
{
    if (!m_pending)
        return false;
    // Taken out and cleared before the call, so a completion that starts another sign-in finds
    // nothing pending and its new completion is not wiped by the reset.
    Completion completion = std::move(*m_pending);
    m_pending.reset();
    completion(std::move(result));
    return true;
}

} // namespace LoginTesting
