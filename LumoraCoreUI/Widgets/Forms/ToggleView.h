#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"

#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"

#include <QWidget>

#include <optional>

class QCheckBox;

namespace Lumora {

class GenericErrorAlert;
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
    AlertBox *helperAlert() const;
    bool isShowingAlert() const { return m_isShowingHelper; }

private:
    void showHelper();

    std::optional<QString> m_helperText;
    Binding<bool> m_isOn;
    QCheckBox *m_toggle;
    InformationButton *m_informationButton = nullptr;
    bool m_isShowingHelper = false;
    GenericErrorAlert *m_helper = nullptr;
};

} // namespace Lumora
