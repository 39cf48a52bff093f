#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QPushButton>

#include <optional>

namespace Lumora {

// The secondary button of the onboarding steps: no border, its text and image in the primary
// action colour.
class BorderlessButton : public QPushButton {
    Q_OBJECT

public:
    explicit BorderlessButton(QWidget *parent);
    BorderlessButton(const QString &title, QWidget *parent);

    // In the button's appearance now.
    QColor tintColor() const;
    // Another colour than the primary action's, for a destructive action.
    void setTint(DynamicColor tint);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<DynamicColor> m_tint;
};

} // namespace Lumora
