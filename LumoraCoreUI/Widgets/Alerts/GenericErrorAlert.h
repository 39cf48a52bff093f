#pragma once

#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Lumora {

class LumoraLocalizable;

// The one way a screen shows an alert: presented while the host's Boolean is true (the host
// calls refresh() after writing it); dismissing it writes false. By default the unexpected-error
// alert most screens show after a failed request; a screen may give its own title, message and
// tone. The alert is an AlertBox over the host's window.
class GenericErrorAlert : public QObject {
    Q_OBJECT

public:
    GenericErrorAlert(Binding<bool> isPresented, const LumoraLocalizable &texts, QWidget *host);
    // The same alert with a screen's own title and message.
    GenericErrorAlert(Binding<bool> isPresented, QString title, QString message, QWidget *host);
    ~GenericErrorAlert() override;

    void refresh();
    AlertBox *alert() const { return m_box; }
    // A warning unless the screen asks for another style; used by the next alert opened.
    void setTone(AlertBox::Tone tone) { m_tone = tone; }
    // The title of the next alert opened, for a screen whose alert names what failed.
    void setTitle(QString title) { m_title = std::move(title); }
    // The object name tests and the gallery find the alert by; "genericErrorAlert" unless set.
    void setAlertName(QString name) { m_alertName = std::move(name); }

private:
    Binding<bool> m_isPresented;
    QString m_title;
    QString m_message;
    QPointer<QWidget> m_host;
    QString m_alertName = QStringLiteral("genericErrorAlert");
    AlertBox::Tone m_tone = AlertBox::Tone::warning;
    QPointer<AlertBox> m_box;
};

} // namespace Lumora
