#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QUrl>

#include <optional>

namespace Platform {

// What a second launch asks of the running instance: come to the front, or take a URL handed
// to the program (its desktop entry's %u). On the wire: one one-way IPC frame, method "raise"
// (no payload) or "openUrl" (the encoded URL).
struct SingleInstanceMessage {
    enum class Kind { raise, openUrl };

    // A frame, length field included, may not be longer: the largest URL a browser redirect
    // carries is far smaller.
    static constexpr qsizetype maxFrameSize = 16 * 1024;

    Kind kind = Kind::raise;
    QUrl url; // openUrl only

    static SingleInstanceMessage raise() { return {}; }
    static SingleInstanceMessage openUrl(QUrl url) { return {Kind::openUrl, std::move(url)}; }

    // The frame with its length field.
    QByteArray encode() const;
    // A frame body (after the length field); nothing for a frame that is not one of the two
    // messages or carries an invalid URL.
    static std::optional<SingleInstanceMessage> decode(QByteArrayView body);

    bool operator==(const SingleInstanceMessage &) const = default;
};

} // namespace Platform
