#pragma once

#include <QWidget>

namespace Lumora {

// A page whose real content is built elsewhere later: an empty page named after the view it
// stands for, with its title centred, so that navigation can already reach it.
class PanePlaceholderView final : public QWidget {
    Q_OBJECT

public:
    PanePlaceholderView(const QString &viewName, const QString &title, QWidget *parent = nullptr);
};

} // namespace Lumora
