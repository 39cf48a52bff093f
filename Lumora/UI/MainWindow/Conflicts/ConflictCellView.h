#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace Lumora {

class LumoraLocalizable;

// One conflict of the conflicts list: the file type's icon, the path as plain text, and the button
// that opens the version selector for it.
class ConflictCellView : public QWidget {
    Q_OBJECT

public:
    ConflictCellView(const QString &path, std::function<void()> action, const LumoraLocalizable &texts,
                     QWidget *parent);

    QLabel *pathLabel() const { return m_path; }
    QPushButton *button() const { return m_button; }

private:
    QLabel *m_path;
    QPushButton *m_button;
};

} // namespace Lumora
