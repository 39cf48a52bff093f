/*
 * Stacks the update row, the beta row and the About row, and opens the channel sheet from the beta
 * row's button. The row's text comes from the model's betaOption() and is rewritten on each
 * changed signal, while the sheet starts from the model's stored channel. A confirmed option goes
 * directly to the model, and the row follows when the model signals a change. The model is held
 * weakly throughout.
 */
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"

#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

// The updater is moved on to the update row's view, so this section keeps no share of it. The
// texts are copied into m_texts, because refresh() and the sheet need them after construction.
GeneralPreferencesVersionSection::GeneralPreferencesVersionSection(
    GeneralPreferencesViewModel &model, PreferencesRepository &repository, std::shared_ptr<UpdaterRequesting> updater,
    const LumoraLocalizable &texts, QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : FormSection(parent), m_model(&model), m_texts(texts),
      m_versionManagement(new VersionManagementView(std::move(updater), repository, texts, container, this)),
      m_sheet(new SheetSlot(this))
{
    setObjectName(QStringLiteral("GeneralPreferencesVersionSection"));
    rows()->addWidget(m_versionManagement);

    auto *betaContent = new QWidget(this);
    auto *betaRow = new QHBoxLayout(betaContent);
    betaRow->setContentsMargins(0, 0, 0, 0);
    // The first text is set here from the model directly, as changed is connected only at the end;
    // later texts come from refresh().
    m_betaLabel = plainLabel(model.betaOption().rowText(texts), font(), betaContent);
    m_betaLabel->setObjectName(QStringLiteral("betaOption"));
    setForeground(m_betaLabel, ColorToken::textSecondary);
    m_betaButton = new InformationButton(
        texts.releaseChannelBeta(), [this] { showDistributionChannelSheet(); }, betaContent);
    m_betaButton->setObjectName(QStringLiteral("isShowingDistributionChannelSheet"));
    betaRow->addWidget(m_betaLabel, 0, Qt::AlignVCenter);
    betaRow->addWidget(m_betaButton, 0, Qt::AlignVCenter);
    auto *beta = new LabeledContent(texts.releaseChannelBeta(), betaContent, this);
    beta->setObjectName(QStringLiteral("releaseChannelBeta"));
    rows()->addWidget(beta);

    // The click handler runs long after construction, so it checks the weak m_model rather than
    // using the model reference.
    m_aboutButton = new InformationButton(
        texts.aboutLumora(),
        [this] {
            if (m_model)
                m_model->showAboutPanel();
        },
        this);
    m_aboutButton->setObjectName(QStringLiteral("showAboutPanel"));
    auto *about = new LabeledContent(texts.aboutLumora(), m_aboutButton, this);
    about->setObjectName(QStringLiteral("aboutLumora"));
    rows()->addWidget(about);

    connect(&model, &GeneralPreferencesViewModel::changed, this, &GeneralPreferencesVersionSection::refresh);
}

// With the model gone, the answer falls back to doNotJoin, so callers get a usable option without
// a check of their own.
BetaOption GeneralPreferencesVersionSection::betaOption() const
{
    return m_model ? m_model->betaOption() : BetaOption(BetaOption::doNotJoin);
}

void GeneralPreferencesVersionSection::refresh()
{
    // Uses betaOption() and not m_model, so the missing-model case is already covered.
    m_betaLabel->setText(betaOption().rowText(m_texts));
}

void GeneralPreferencesVersionSection::showDistributionChannelSheet()
{
    // The builder passed to present() dereferences m_model without a check, so this test has to
    // come before it.
    if (!m_model)
        return;
    // A new sheet each time, so it starts from the stored channel and the staff flag of now; it
    // goes with this section and holds the model guarded.
    m_sheet->present(QStringLiteral("distributionChannel"), [this]() -> QDialog * {
        // fromChannel turns the stored channel into an option the picker can show: a stored legacy
        // opens the sheet on doNotJoin, a stored internal on internal.
        return new DistributionChannelView(
            BetaOption::fromChannel(m_model->storedDistributionChannel()), m_model->containsStaffUser(), m_texts,
            [model = m_model](BetaOption selected) {
                // The callback captures a copy of the weak pointer and not this section, so
                // confirming depends only on the model still being there.
                if (model)
                    model->confirmDistributionChannel(selected);
            },
            window());
    });
}

// qobject_cast gives null both when the slot holds no sheet and when the sheet is of another type,
// so callers must check the result.
DistributionChannelView *GeneralPreferencesVersionSection::distributionChannelSheet() const
{
    return qobject_cast<DistributionChannelView *>(m_sheet->sheet());
}

} // namespace Lumora
