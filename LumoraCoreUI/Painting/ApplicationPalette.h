#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QObject>
#include <QPalette>

namespace Lumora {

// Keeps the application palette's backgrounds, text, selection and link colours on the design
// tokens, whatever palette the desktop hands Qt: a desktop may set its window and text colours
// and leave others (the alternate background, links) at Qt's light defaults, which then show
// light pages under light text. The desktop's button text and shades are kept, and the
// appearance is read off its button text, since the roles made here hide the desktop's.
class ApplicationPalette final : public QObject {
    Q_OBJECT

public:
    // Starts keeping the application palette on the tokens, from now on.
    explicit ApplicationPalette(QObject *parent);

    // The desktop's palette with the roles the tokens give.
    static QPalette onTokens(const QPalette &desktop);
    // The appearance of a desktop palette, read off its button text.
    static Appearance appearanceOf(const QPalette &desktop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keep();
};

} // namespace Lumora
