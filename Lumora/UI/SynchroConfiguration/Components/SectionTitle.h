#pragma once

class QString;
class QWidget;

namespace Lumora {

class LabelContainerView;

// The top of a configuration section: the shared title-and-description container, its title in
// the headline font above the description in the body font, both in the primary text colour,
// 8 points apart.
LabelContainerView *makeSectionTitle(const QString &title, const QString &description, QWidget *parent);

} // namespace Lumora
