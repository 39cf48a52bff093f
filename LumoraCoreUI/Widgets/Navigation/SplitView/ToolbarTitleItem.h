#pragma once

#include <QWidgetAction>

class QLabel;

namespace Lumora {

// The toolbar item that shows the page title, centred, in the title bar's font.
class ToolbarTitleItem final : public QWidgetAction {
    Q_OBJECT

public:
    static constexpr int fontPixelSize = 13;

    explicit ToolbarTitleItem(QObject *parent = nullptr);

    QString stringValue() const;
    void setStringValue(const QString &value);

private:
    QLabel *textField();

    QLabel *m_textField = nullptr;
};

} // namespace Lumora
