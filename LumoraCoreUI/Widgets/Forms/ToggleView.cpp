/*
 * Lays out a settings row whose check box edits a host's Boolean through a binding. The user's
 * change travels from the toggled signal into the binding, and the host's change comes back
 * through refresh. The information button and its alert exist only when a helper text was given,
 * and they share the m_isShowingHelper flag.
 */
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"

#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace Lumora {

ToggleView::ToggleView(const QString &title, const QString &description, std::optional<QString> helperText,
                       Binding<bool> isOn, const QString &aboutText, QWidget *parent)
    : QWidget(parent), m_helperText(std::move(helperText)), m_isOn(std::move(isOn)), m_toggle(new QCheckBox(this))
{
    setObjectName(QStringLiteral("toggleRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    row->addWidget(new LabelContainerView(title, description, this), 1);

    // The switch's own label is hidden; the title names it for accessibility.
    m_toggle->setObjectName(QStringLiteral("toggle"));
    m_toggle->setAccessibleName(title);
    m_toggle->setChecked(m_isOn.get());
    // Connected after the initial setChecked, so building the row writes nothing to the host. The
    // comparison skips a write that would change nothing.
    connect(m_toggle, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_isOn.get())
            m_isOn.set(on);
    });
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);

    if (m_helperText) {
        m_informationButton = new InformationButton(
            aboutText, [this] { showHelper(); }, this);
        row->addWidget(m_informationButton, 0, Qt::AlignVCenter);
        m_helper = new GenericErrorAlert(
            Binding<bool>(
                this, [this] { return m_isShowingHelper; }, [this](const bool &value) { m_isShowingHelper = value; }),
            *m_helperText, QString(), this);
        m_helper->setTone(AlertBox::Tone::information);
        m_helper->setAlertName(QStringLiteral("helperAlert"));
    }
}

void ToggleView::refresh()
{
    // setChecked emits toggled when the state changes; blocking keeps a host update from running
    // the handler, and also hides it from other listeners to the check box until this returns.
    const QSignalBlocker quiet(m_toggle);
    m_toggle->setChecked(m_isOn.get());
}

void ToggleView::showHelper()
{
    if (!m_helper)
        return;
    // Raised before the refresh, since the alert sees this flag through the binding it was given.
    m_isShowingHelper = true;
    m_helper->refresh();
}

AlertBox *ToggleView::helperAlert() const
{
    return m_helper ? m_helper->alert() : nullptr;
}

} // namespace Lumora
