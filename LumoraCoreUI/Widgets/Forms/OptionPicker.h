#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/PreferenceOption.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPickerBase.h"

#include <QList>

namespace Lumora {

// Picks one of a fixed list of options, each shown by its own label. The chosen row is the
// option equal to the host's value, none when the value is not offered; picking a row writes
// that option into the binding. The host calls refresh() after writing its value itself.
template <PreferenceOption Option>
class OptionPicker final : public OptionPickerBase {
public:
    OptionPicker(const QString &label, QList<Option> options, Binding<Option> selection, const LumoraLocalizable &texts,
                 QWidget *parent)
        : OptionPickerBase(label, parent), m_options(std::move(options)), m_selection(std::move(selection))
    {
        QStringList labels;
        QStringList ids;
        for (const Option &option : m_options) {
            labels.append(option.label(texts));
            ids.append(option.id());
        }
        setRows(labels, ids);
        refresh();
    }

    void refresh() { showChosen(int(m_options.indexOf(m_selection.get()))); }

    const QList<Option> &options() const { return m_options; }

private:
    void choose(int index) override
    {
        m_selection.set(m_options.at(index));
        refresh();
    }

    QList<Option> m_options;
    Binding<Option> m_selection;
};

} // namespace Lumora
