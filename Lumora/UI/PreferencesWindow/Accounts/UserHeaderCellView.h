#pragma once

#include <QPixmap>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;

namespace Lumora {

class AvatarView;

// A user's header in the Accounts pane: the avatar, only when the user has one, then the name
// over the e-mail address.
class UserHeaderCellView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAvatarSide = 24;
    static constexpr int kSpacing = 8;

    UserHeaderCellView(std::optional<QPixmap> avatar, const QString &name, const QString &email, QWidget *parent);

    void setUser(std::optional<QPixmap> avatar, const QString &name, const QString &email);

    AvatarView *avatarView() const { return m_avatar; }

private:
    QHBoxLayout *m_row;
    AvatarView *m_avatar = nullptr;
    QLabel *m_name;
    QLabel *m_email;
};

} // namespace Lumora
