#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;

namespace Lumora {

class InformationButton;

// A settings row: title and description, an on/off switch, and with a helper text an
// information button whose alert is titled with that text.
class ToggleView : public QWidget {
    Q_OBJECT

public:
    ToggleView(const QString &title, const QString &description, std::optional<QString> helperText, Binding<bool> isOn,
               const QString &aboutText, QWidget *parent);

    // The host wrote its Boolean.
    void refresh();

    QCheckBox *toggle() const { return m_toggle; }
    InformationButton *informationButton() const { return m_informationButton; }
    AlertBox *helperAlert() const { return m_alert; }
    bool isShowingAlert() const { return m_alert != nullptr; }

private:
    void showHelper();

    std::optional<QString> m_helperText;
    Binding<bool> m_isOn;
    QCheckBox *m_toggle;
    InformationButton *m_informationButton = nullptr;
    QPointer<AlertBox> m_alert;
};

} // namespace Lumora
