/*
 * Holds the label and combo box of an option picker and deals only in row numbers. A derived class
 * fills the rows, shows the bound value through showChosen() and receives the user's picks through
 * choose().
 */
#include "LumoraCoreUI/Widgets/Forms/OptionPickerBase.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace Lumora {

OptionPickerBase::OptionPickerBase(const QString &label, QWidget *parent)
    : QWidget(parent), m_title(plainLabel(label, QFont(), this)), m_comboBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("OptionPicker"));
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setFont(font());
    m_title->setBuddy(m_comboBox);
    m_comboBox->setObjectName(QStringLiteral("picker"));
    m_comboBox->setAccessibleName(label);
    m_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setFocusProxy(m_comboBox);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    row->addWidget(m_comboBox, 0, Qt::AlignVCenter | Qt::AlignRight);

    // Only a pick by the user writes the binding; showing the bound value never does.
    connect(m_comboBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            choose(index);
    });
}

void OptionPickerBase::setLabelHidden(bool hidden)
{
    m_title->setVisible(!hidden);
}

// Replaces all rows. A row without a matching id gets an empty one, since value() tolerates an
// index past the end.
void OptionPickerBase::setRows(const QStringList &labels, const QStringList &ids)
{
    // Filling an empty combo box selects its first row, so its signals are held back until the
    // rows are complete.
    const QSignalBlocker quiet(m_comboBox);
    m_comboBox->clear();
    for (qsizetype row = 0; row < labels.size(); ++row)
        m_comboBox->addItem(labels.at(row), ids.value(row));
}

// An index of -1, as indexOf() gives for a value that is not offered, leaves no row selected.
void OptionPickerBase::showChosen(int index)
{
    const QSignalBlocker quiet(m_comboBox);
    m_comboBox->setCurrentIndex(index);
}

} // namespace Lumora
