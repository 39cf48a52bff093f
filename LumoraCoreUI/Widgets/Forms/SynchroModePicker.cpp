/*
 * Builds one radio row for each synchronisation mode and puts an alert between a click and the
 * write to the host's binding. A click runs through selectionChanged to presentConfirmation, and
 * the alert's finished signal leads either to confirm, which writes the binding, or to cancel,
 * which puts the radios back. m_selectedMode follows the checked radio while m_boundMode keeps the
 * binding's value last seen by refresh, so the two can differ while a choice awaits its answer.
 */
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Forms/UISynchroModeCell.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Lumora {

// Members initialise in the order the header declares them: m_selectedMode reads the binding
// before it is moved into m_synchroMode, and m_boundMode then copies m_selectedMode. Reordering
// those declarations would read a moved-from binding.
SynchroModePicker::SynchroModePicker(int synchroDbId, Binding<UISynchroMode> synchroMode, bool isConverting,
                                     const LumoraLocalizable &texts, std::shared_ptr<const PlatformFeatures> features,
                                     QWidget *parent)
    : QWidget(parent), m_selectedMode(synchroMode.get()), m_synchroMode(std::move(synchroMode)),
      m_boundMode(m_selectedMode), m_synchroDbId(synchroDbId), m_texts(texts), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("synchroModePicker"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(16);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto *title = new QLabel(texts.fileSyncMode(), this);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    auto *description = new QLabel(texts.fileSyncModeDescription(), this);
    description->setObjectName(QStringLiteral("description"));
    description->setTextFormat(Qt::PlainText);
    // The secondary text, which a disabled picker dims (the placeholder colour never does).
    setForeground(description, ColorToken::textSecondary);
    heading->addWidget(title);
    heading->addWidget(description);
    outer->addLayout(heading);

    auto *rows = new QVBoxLayout;
    m_group->setExclusive(true);
    for (const UISynchroMode mode : UISynchroMode::allCases()) {
        auto *row = new QHBoxLayout;
        // The radio's own label is hidden: the cell beside it says what it is.
        auto *radio = new QRadioButton(this);
        radio->setObjectName(mode.id());
        radio->setAccessibleName(UISynchroModeCell::title(mode, texts));
        radio->setAccessibleDescription(texts.accessibilitySelectSynchroMode());
        // The button's id is the mode's case value, which lets idClicked turn back into a mode and
        // radioButton find the radio.
        m_group->addButton(radio, int(UISynchroMode::Case(mode)));
        row->addWidget(radio, 0, Qt::AlignTop);
        row->addWidget(new UISynchroModeCell(mode, texts, features, this), 1);
        rows->addLayout(row);
    }
    outer->addLayout(rows);
    setAccessibleName(texts.accessibilitySelectSynchroMode());

    radioButton(m_selectedMode)->setChecked(true);
    // idClicked answers clicks, not setChecked, so setSelectedMode can move the radios without
    // raising an alert.
    connect(m_group, &QButtonGroup::idClicked, this,
            [this](int id) { selectionChanged(UISynchroMode(UISynchroMode::Case(id))); });
    setConverting(isConverting);
}

QRadioButton *SynchroModePicker::radioButton(UISynchroMode mode) const
{
    // The cast holds because only radio buttons join the group. An id outside it gives null, which
    // setSelectedMode would dereference.
    return static_cast<QRadioButton *>(m_group->button(int(UISynchroMode::Case(mode))));
}

void SynchroModePicker::setConverting(bool isConverting)
{
    setEnabled(!isConverting);
}

void SynchroModePicker::refresh()
{
    const UISynchroMode bound = m_synchroMode.get();
    // Compared with the last bound value, not the selection: if the binding stays online while
    // offline awaits confirmation, the selection differs but must not be reset.
    if (bound == m_boundMode)
        return;
    m_boundMode = bound;
    setSelectedMode(bound);
}

void SynchroModePicker::setSelectedMode(UISynchroMode mode)
{
    m_selectedMode = mode;
    radioButton(mode)->setChecked(true);
}

void SynchroModePicker::selectionChanged(UISynchroMode mode)
{
    // Clicking the radio that is already checked also emits idClicked; it ends here.
    if (mode == m_selectedMode)
        return;
    m_selectedMode = mode;
    if (mode == m_synchroMode.get())
        return;
    presentConfirmation(mode);
}

void SynchroModePicker::presentConfirmation(UISynchroMode pending)
{
    m_modePendingConfirmation = pending;
    // Deletion waits for the event loop, as the old alert may still be running its own code. The
    // QPointer is null before the first alert.
    if (m_alert)
        m_alert->deleteLater();
    m_alert = new AlertBox(AlertBox::Tone::none, m_texts.dialogSyncModeChangeWarningTitle(),
                           m_texts.dialogSyncModeChangeWarningContent(), this);
    m_alert->setObjectName(QStringLiteral("syncModeChangeAlert"));
    QPushButton *cancelButton = m_alert->addAction(m_texts.buttonCancel(), AlertBox::Role::cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    QPushButton *confirmButton = m_alert->addAction(
        pending == UISynchroMode::availableOffline ? m_texts.buttonChangeToOffline() : m_texts.buttonChangeToOnline(),
        AlertBox::Role::main);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_alert->setEscapeButton(cancelButton);
    // However the alert ends, it is answered: Escape and the window's close button cancel too.
    AlertBox *alert = m_alert;
    // The lambda keeps its own alert and mode, because m_alert may point to a newer alert by the
    // time this one finishes.
    connect(alert, &QDialog::finished, this, [this, alert, confirmButton, pending] {
        if (alert->clickedButton() == confirmButton)
            confirm(pending);
        else
            cancel(pending);
    });
    m_alert->present();
}

void SynchroModePicker::cancel(UISynchroMode pending)
{
    Q_EMIT modeSwitchAnswered(pending, false);
    // The binding was never written, so its current value is the one to go back to.
    setSelectedMode(m_synchroMode.get());
    m_modePendingConfirmation.reset();
}

void SynchroModePicker::confirm(UISynchroMode pending)
{
    Q_EMIT modeSwitchAnswered(pending, true);
    // m_boundMode is left alone, so the next refresh sees the new value and selects the same radio
    // again, without an alert.
    m_synchroMode.set(pending);
    m_modePendingConfirmation.reset();
}

} // namespace Lumora
