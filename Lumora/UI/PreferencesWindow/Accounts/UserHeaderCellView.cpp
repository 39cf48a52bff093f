/*
 * Lays out a user's picture and two text lines, and updates them in place. The labels live as long
 * as the cell, while the avatar widget is thrown away and remade on each update; the constructor
 * ends in setUser(), so first display and later changes take one path.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/UserHeaderCellView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/AvatarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

UserHeaderCellView::UserHeaderCellView(std::optional<QPixmap> avatar, const QString &name, const QString &email,
                                       QWidget *parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)), m_name(plainLabel(name, Font::Tokens::body(), this)),
      m_email(plainLabel(email, Font::Tokens::subheadline(), this))
{
    setObjectName(QStringLiteral("UserHeaderCellView"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(kSpacing);
    m_name->setObjectName(QStringLiteral("userName"));
    m_email->setObjectName(QStringLiteral("userEmail"));
    setForeground(m_name, ColorToken::textPrimary);
    setForeground(m_email, ColorToken::textTertiary);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_name);
    column->addWidget(m_email);
    // The stretch gives the text column the spare width.
    m_row->addLayout(column, 1);
    setUser(std::move(avatar), name, email);
}

void UserHeaderCellView::setUser(std::optional<QPixmap> avatar, const QString &name, const QString &email)
{
    m_name->setText(name);
    m_email->setText(email);
    setAccessibleName(name);
    // Deleting the widget also takes it out of the row, and is harmless when there is none. A
    // pointer obtained from avatarView() is therefore stale after setUser().
    delete m_avatar;
    m_avatar = nullptr;
    if (!avatar)
        return;
    m_avatar = new AvatarView(avatar->toImage(), this);
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setFixedSize(kAvatarSide, kAvatarSide);
    // Index 0 puts the avatar ahead of the text column, which the constructor has already added.
    m_row->insertWidget(0, m_avatar, 0, Qt::AlignVCenter);
}

} // namespace Lumora
