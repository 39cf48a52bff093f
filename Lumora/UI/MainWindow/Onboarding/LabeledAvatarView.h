#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/MainWindowScreenServices.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace Lumora {

class ResizableImageView;

// The signed-in user: a round 24 avatar and the name. A user without an avatar keeps the
// picture shown before; no user changes nothing.
class LabeledAvatarView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAvatarSide = 24;
    static constexpr int kSpacing = 8;

    LabeledAvatarView(const MainWindowScreenServices &services, QWidget *parent);

    const std::optional<UIUser> &user() const { return m_user; }
    void setUser(std::optional<UIUser> user);

    ResizableImageView *imageView() const { return m_imageView; }
    QLabel *label() const { return m_label; }

private:
    std::optional<UIUser> m_user;
    ResizableImageView *m_imageView;
    QLabel *m_label;
};

} // namespace Lumora
