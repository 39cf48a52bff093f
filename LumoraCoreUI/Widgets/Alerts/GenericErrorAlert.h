#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QWidget;

namespace Lumora {

class LumoraLocalizable;

// The unexpected-error alert most screens show after a failed request: presented while the
// host's Boolean is true (the host calls refresh() after writing it); dismissing it writes
// false.
class GenericErrorAlert : public QObject {
    Q_OBJECT

public:
    GenericErrorAlert(Binding<bool> isPresented, const LumoraLocalizable &texts, QWidget *host);
    // The same alert with a screen's own title and message.
    GenericErrorAlert(Binding<bool> isPresented, QString title, QString message, QWidget *host);
    ~GenericErrorAlert() override;

    void refresh();
    QMessageBox *alert() const { return m_box; }
    // A warning unless the screen asks for another style; used by the next alert opened.
    void setIcon(QMessageBox::Icon icon) { m_icon = icon; }

private:
    Binding<bool> m_isPresented;
    QString m_title;
    QString m_message;
    QPointer<QWidget> m_host;
    QMessageBox::Icon m_icon = QMessageBox::Warning;
    QPointer<QMessageBox> m_box;
};

} // namespace Lumora
