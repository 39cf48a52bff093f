/*
 * Shows the on-demand switch and keeps it in step with its model. A click goes from the check box
 * to the model, whose changed signal comes back through refresh(). The model's appear() waits for
 * the first show event, so building the section alone starts no support check.
 */
#include "Lumora/UI/SynchroConfiguration/Components/NimbraSelectionSection.h"

#include "Lumora/UI/SynchroConfiguration/Components/NimbraSelectionModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace Lumora {

namespace {
constexpr int kNimbraRowSpacing = 16;
}

NimbraSelectionSection::NimbraSelectionSection(SynchroConfiguration configuration,
                                               SynchroConfigurationFlowViewModel &flow, const LumoraLocalizable &texts,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : FormSection(parent), m_model(new NimbraSelectionModel(std::move(configuration), flow, container, this)),
      m_toggle(new QCheckBox(this))
{
    setObjectName(QStringLiteral("NimbraSelectionSection"));
    auto *title = plainLabel(texts.storedOnline(), Font::Tokens::headline(), this);
    title->setObjectName(QStringLiteral("title"));
    setForeground(title, ColorToken::textPrimary);
    rows()->addWidget(title);

    auto *row = new QHBoxLayout;
    row->setSpacing(kNimbraRowSpacing);
    auto *description = plainLabel(texts.storedOnlineDescription(), Font::Tokens::body(), this);
    description->setObjectName(QStringLiteral("storedOnlineDescription"));
    description->setWordWrap(true);
    setForeground(description, ColorToken::textPrimary);
    row->addWidget(description, 1);
    // The switch's own label is hidden: the title names it for accessibility.
    m_toggle->setObjectName(QStringLiteral("storedOnline"));
    m_toggle->setAccessibleName(texts.storedOnline());
    row->addWidget(m_toggle, 0, Qt::AlignVCenter);
    rows()->addLayout(row);

    // The model is a child of this section and the receiver here, so Qt drops both connections
    // when either end is destroyed.
    connect(m_toggle, &QCheckBox::toggled, m_model, &NimbraSelectionModel::setUseNimbra);
    connect(m_model, &NimbraSelectionModel::changed, this, &NimbraSelectionSection::refresh);
    // A new QCheckBox is unchecked, while the model starts on and supported; this brings them
    // together before the first signal.
    refresh();
}

void NimbraSelectionSection::showEvent(QShowEvent *event)
{
    FormSection::showEvent(event);
    // Show events come again whenever the widget is hidden and shown. A second appear() would set
    // the switch back to the flag in the model's copy of the configuration and undo a change made
    // by hand.
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    m_model->appear();
}

void NimbraSelectionSection::refresh()
{
    // Keeps setChecked() from emitting toggled, which would send the model's own value back to it
    // like a click. The blocker lifts when the method returns.
    const QSignalBlocker quiet(m_toggle);
    m_toggle->setChecked(m_model->useNimbra());
    m_toggle->setEnabled(m_model->supportsNimbra());
}

} // namespace Lumora
