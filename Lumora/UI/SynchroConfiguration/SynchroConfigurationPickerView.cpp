/*
 * Builds the picker screen: a title, one section for each stored configuration, and the Confirm
 * and Cancel buttons. The rows and buttons act on the flow's model, with Confirm awaiting
 * confirmAll and Cancel calling cancelAll. The loading flag lives here, not in the Confirm button,
 * so that Cancel can follow it.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationPickerView.h"

#include "Lumora/UI/SynchroConfiguration/Components/SectionTitle.h"
#include "Lumora/UI/SynchroConfiguration/ConfigurableSynchroView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

SynchroConfigurationPickerView::SynchroConfigurationPickerView(SynchroConfigurationFlowViewModel &flow,
                                                               const LumoraLocalizable &texts,
                                                               QuorvantixDI::SimpleResolvable &container,
                                                               QWidget *parent)
    : SynchroConfigurationScreen(QStringLiteral("SynchroConfigurationPickerView"), parent), m_flow(&flow)
{
    auto *form = new ScrollingForm(this);
    content()->addWidget(form);
    QWidget *body = form->column()->parentWidget();
    auto *title = makeSectionTitle(texts.onboardingAdvancedSettingsDriveSelectionTitle(),
                                   texts.onboardingAdvancedSettingsDriveSelectionDescription(), body);
    form->column()->addWidget(title);
    // The rows never change while the picker shows: every edit happens in a form, and the flow
    // builds a new picker when it comes back.
    for (const SynchroConfiguration &configuration : flow.configurationList()) {
        auto *section = new FormSection(body);
        section->rows()->addWidget(new ConfigurableSynchroView(configuration, flow, texts, section));
        form->column()->addWidget(section);
    }
    // Takes up the spare height, so that a few rows stay together at the top.
    form->column()->addStretch(1);

    // The button reads and writes m_isLoading through the binding, and each write passes through
    // setLoading. The action captures the guarded model pointer instead of this, so it does not
    // depend on the screen and does nothing once the model has been deleted.
    auto *confirm = new LoadingButton(
        Binding<bool>(
            this, [this] { return m_isLoading; }, [this](const bool &loading) { setLoading(loading); }),
        [flow = m_flow]() -> QCoro::Task<> {
            if (flow)
                co_await flow->confirmAll();
        },
        texts.buttonValidate(), container.resolve<Platform::Clock>(), this);
    setUpButtons(confirm, texts);
    connect(cancelButton(), &QPushButton::clicked, this, &SynchroConfigurationPickerView::cancel);
}

// Cancel is disabled while the flag is set, so that its button cannot start cancelAll during a
// confirm.
void SynchroConfigurationPickerView::setLoading(bool loading)
{
    m_isLoading = loading;
    cancelButton()->setEnabled(!loading);
}

void SynchroConfigurationPickerView::cancel()
{
    // The pointer turns null when the model is deleted, and a late click is then ignored.
    if (m_flow)
        m_flow->cancelAll();
}

} // namespace Lumora
