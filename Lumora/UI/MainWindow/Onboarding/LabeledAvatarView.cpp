/*
 * Shows a user as a small round picture with the name beside it. The constructor builds the row
 * once with the picture hidden, and setUser then fills in the name and reveals the picture the
 * first time a user brings one.
 */
#include "Lumora/UI/MainWindow/Onboarding/LabeledAvatarView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Images/ResizableImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegion>

namespace Lumora {

LabeledAvatarView::LabeledAvatarView(const MainWindowScreenServices &services, QWidget *parent)
    : QWidget(parent), m_imageView(new ResizableImageView(QImage(), ResizableImageView::screenBackingScale(), this)),
      m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("LabeledAvatarView"));
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setPreferredRect(QRectF(0, 0, kAvatarSide, kAvatarSide));
    // The fixed size matches the circle of the mask below, so a change to one needs the same
    // change to the other.
    m_imageView->setFixedSize(kAvatarSide, kAvatarSide);
    // Round: the picture is cut to the circle the square holds.
    m_imageView->setMask(QRegion(0, 0, kAvatarSide, kAvatarSide, QRegion::Ellipse));
    m_label->setObjectName(QStringLiteral("label"));
    // Names are shown literally; by default QLabel would render one that looks like markup as rich
    // text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(Font::Tokens::body());
    services.follow(m_label, QPalette::WindowText, ColorToken::textSecondary);

    auto *stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kSpacing);
    stack->addWidget(m_imageView, 0, Qt::AlignVCenter);
    stack->addWidget(m_label, 1, Qt::AlignVCenter);
    // Until there is a picture, the name alone: an empty circle would read as a gap.
    m_imageView->hide();
}

void LabeledAvatarView::setUser(std::optional<UIUser> user)
{
    // Stored before the check, so after a call without a user user() is empty while the label
    // still shows the last name.
    m_user = std::move(user);
    if (!m_user)
        return;
    m_label->setText(m_user->name);
    setAccessibleName(m_user->name);
    if (const std::optional<QImage> avatar = m_user->nsAvatar()) {
        m_imageView->setImage(*avatar);
        m_imageView->show();
    }
}

} // namespace Lumora
