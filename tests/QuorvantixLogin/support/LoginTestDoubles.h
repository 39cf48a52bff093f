#pragma once

#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/LoginFormConfig.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLoginDelegate.h"

#include <QList>
#include <QUrl>

#include <deque>

namespace LoginTesting {

// Hands out the queued byte strings in turn; with none left (or when told to) it fails like a
// broken kernel source.
class FixedRandomSource final : public Quorvantix::RandomSource {
public:
    explicit FixedRandomSource(std::deque<QByteArray> queued = {}) : m_queued(std::move(queued)) {}

    void queue(QByteArray bytes) { m_queued.push_back(std::move(bytes)); }

    QByteArray bytes(qsizetype count) override;

private:
    std::deque<QByteArray> m_queued;
};

// 32 bytes all of one value: easy to tell apart in a verifier or a state.
inline QByteArray filled(char value)
{
    return QByteArray(32, value);
}

// Records every page it is asked to open; answers with `accept`.
struct RecordingOpener {
    QList<QUrl> opened;
    bool accept = true;
};

struct RecordingDelegate final : Quorvantix::QuorvantixLoginDelegate {
    QList<std::pair<QString, QString>> completed;
    QList<std::exception_ptr> failed;

    void didCompleteLoginWith(const QString &code, const QString &verifier) override
    {
        completed.append({code, verifier});
    }
    void didFailLoginWith(std::exception_ptr error) override { failed.append(error); }
};

Quorvantix::LoginConfig testConfig(QUrl loginUrl = QUrl(QStringLiteral("https://login.example.test/")),
                                   std::optional<Quorvantix::AccessType> accessType = std::nullopt,
                                   QString hashModeShort = QStringLiteral("S256"));

} // namespace LoginTesting
