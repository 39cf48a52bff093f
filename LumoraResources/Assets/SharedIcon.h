#pragma once

#include <QIcon>
#include <QString>

namespace Lumora {

// The icon of a resource file, made once and shared: every caller gets the same icon, so the
// pictures drawn from it (keyed by the icon) are drawn once, whoever asks and however often.
QIcon sharedIcon(const QString &path);

} // namespace Lumora
