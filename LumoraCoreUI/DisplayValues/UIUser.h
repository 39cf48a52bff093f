#pragma once

#include "LumoraCore/Models/DTOs/User.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <optional>

namespace Lumora {

// The display copy of a signed-in user. The avatar is kept as the bytes received and decoded
// on every read.
struct UIUser {
    qint64 dbId = 0;
    qint64 userId = 0;
    QString name;
    QString firstName;
    QString email;
    std::optional<QByteArray> avatarData;
    bool isStaff = false;

    UIUser() = default;
    UIUser(qint64 aDbId, qint64 aUserId, QString aName, QString aFirstName, QString aEmail,
           std::optional<QByteArray> avatar, bool aIsStaff)
        : dbId(aDbId), userId(aUserId), name(std::move(aName)), firstName(std::move(aFirstName)),
          email(std::move(aEmail)), avatarData(std::move(avatar)), isStaff(aIsStaff)
    {
    }
    explicit UIUser(const User &user)
        : UIUser(user.dbId, user.userId, user.name, user.firstName, user.email, user.avatar, user.isStaff)
    {
    }

    qint64 id() const { return dbId; }

    // Absent when there is no avatar or its bytes are not a picture we can decode.
    std::optional<QImage> nsAvatar() const;
    // The same picture for widgets (needs the GUI application).
    std::optional<QPixmap> avatar() const;

    bool operator==(const UIUser &) const = default;
};

size_t qHash(const UIUser &user, size_t seed = 0);

} // namespace Lumora
