#pragma once

#include <QWidget>

class QAbstractButton;
class QFrame;

namespace Lumora {

class LumoraLocalizable;
class SynchroSelectorViewModel;

// Picks the synchronisation the main window shows. With two or more, a button showing the
// current one that opens the list of all of them under it; with one, a plain label; with none,
// nothing.
class SynchroSelectorView final : public QWidget {
    Q_OBJECT

public:
    SynchroSelectorView(SynchroSelectorViewModel &model, const LumoraLocalizable &texts, QWidget *parent);

    bool isShowingPicker() const { return m_isShowingPicker; }
    void setShowingPicker(bool showing);
    // The open list's frame, while it is shown.
    QFrame *picker() const { return m_picker; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();

    SynchroSelectorViewModel &m_model;
    const LumoraLocalizable &m_texts;
    QWidget *m_content = nullptr;
    QAbstractButton *m_button = nullptr;
    QFrame *m_picker = nullptr;
    bool m_isShowingPicker = false;
};

} // namespace Lumora
