#pragma once

#include <QWidget>

namespace Lumora {

// The plain controller view the sidebars and full-window screens build their content in: an
// empty widget of no size until its subclass fills it.
class BaseViewController : public QWidget {
    Q_OBJECT

public:
    explicit BaseViewController(QWidget *parent = nullptr);
};

} // namespace Lumora
