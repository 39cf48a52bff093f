#pragma once

#include <QWidget>

#include <functional>

namespace Lumora {

class LumoraLocalizable;
class SynchroSelectorViewModel;

// The selector's list of every synchronisation, the current one filled in the accent colour and
// those with errors marked. A pick goes to the model's owner, then `dismiss` closes the list;
// the highlight moves only once the owner sets the new current id.
class SynchroPickerListView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 260;

    SynchroPickerListView(SynchroSelectorViewModel &model, const LumoraLocalizable &texts,
                          std::function<void()> dismiss, QWidget *parent);

    // Gives the keyboard to the current row, else the first.
    void focusCurrentRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();

    SynchroSelectorViewModel &m_model;
    const LumoraLocalizable &m_texts;
    std::function<void()> m_dismiss;
    QList<QWidget *> m_rows;
};

} // namespace Lumora
