#pragma once

#include <QString>

#include <stdexcept>

namespace Lumora {

// Why an animation file could not be had: the bundle has no file of that name, or the player
// cannot read the file it has.
class AnimationLoadError : public std::runtime_error {
public:
    enum class Kind { assetNotFound, unreadable };

    static AnimationLoadError assetNotFound(const QString &name);
    static AnimationLoadError unreadable(const QString &name);

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }

private:
    AnimationLoadError(Kind kind, QString name);

    Kind m_kind;
    QString m_name;
};

} // namespace Lumora
