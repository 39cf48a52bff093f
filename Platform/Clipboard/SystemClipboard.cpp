#include "Platform/Clipboard/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>

Q_LOGGING_CATEGORY(lcClipboard, "lumora.clipboard")

namespace Platform {

bool SystemClipboard::copyText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // One write that replaces everything: no clearing first, so a refused write leaves the
    // user's clipboard as it was.
    auto *content = new QMimeData;
    content->setText(text);
    clipboard->setMimeData(content);
    const QMimeData *held = clipboard->mimeData();
    return held && held->hasText() && held->text() == text;
}

bool SystemClipboard::copyURL(const QUrl &url)
{
    if (!url.isValid() || url.isRelative()) {
        qCWarning(lcClipboard, kClipboardURLRefusedLog);
        return false;
    }
    return copyText(url.toString(QUrl::FullyEncoded));
}

} // namespace Platform
