#pragma once

#include <QCheckBox>

namespace Lumora {

// A checkbox that shows a tick and takes no clicks or focus: the row under it is the target.
class NonInteractiveButton final : public QCheckBox {
    Q_OBJECT

public:
    explicit NonInteractiveButton(QWidget *parent);
};

} // namespace Lumora
