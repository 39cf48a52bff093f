#pragma once

#include "LumoraCoreUI/Widgets/Lists/KeyedRowWidgetsBase.h"

#include <concepts>
#include <functional>

class QBoxLayout;
class QWidget;

namespace Lumora {

// Rows with live controls (buttons, toggles, menus inside a row) as widgets kept by key in a box
// layout, or the layout of a scroll area's content. Each publication is matched with the last by
// key, as in the keyed models: a row that changed is updated in place and never rebuilt, so its
// focus, hover, open menu or request in flight survive; a removed row's widget goes; a moved row
// keeps its widget; a new row gets a new one. Rows that did not change are not touched.
template <std::equality_comparable Row, class Key, class RowWidget = QWidget>
class KeyedRowWidgets final : public KeyedRowWidgetsBase {
public:
    using KeyOf = std::function<Key(const Row &)>;
    // The widget of a new row; the layout takes it.
    using Make = std::function<RowWidget *(const Row &)>;
    // Shows a kept row's new value in its widget.
    using Update = std::function<void(RowWidget &, const Row &)>;

    KeyedRowWidgets(QBoxLayout *layout, KeyOf keyOf, Make make, Update update)
        : KeyedRowWidgetsBase(layout), m_keyOf(std::move(keyOf)), m_make(std::move(make)), m_update(std::move(update))
    {
    }

    void setRows(QList<Row> rows)
    {
        const auto script = Platform::keyedDiff(m_rows, rows, m_keyOf);
        applyStructure(script, [this, &rows](int index) -> QWidget * { return m_make(rows.at(index)); });
        for (const auto &change : script.changes) {
            for (int index = change.first; index <= change.last(); ++index)
                m_update(*widgetAt(index), rows.at(index));
        }
        m_rows = std::move(rows);
    }

    const QList<Row> &rows() const { return m_rows; }
    RowWidget *widgetAt(int index) const { return static_cast<RowWidget *>(KeyedRowWidgetsBase::widgetAt(index)); }

    // The widget of the first row holding `key`, or none.
    RowWidget *widget(const Key &key) const
    {
        for (int index = 0; index < m_rows.size(); ++index) {
            if (m_keyOf(m_rows.at(index)) == key)
                return widgetAt(index);
        }
        return nullptr;
    }

private:
    KeyOf m_keyOf;
    Make m_make;
    Update m_update;
    QList<Row> m_rows;
};

} // namespace Lumora
