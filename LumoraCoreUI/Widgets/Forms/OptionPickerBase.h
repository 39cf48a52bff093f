#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

namespace Lumora {

// What every option picker shares whatever its options' type: its title beside a drop-down of
// the options' texts. The title may be hidden; it still names the drop-down for accessibility.
class OptionPickerBase : public QWidget {
    Q_OBJECT

public:
    QLabel *titleLabel() const { return m_title; }
    QComboBox *comboBox() const { return m_comboBox; }

    void setLabelHidden(bool hidden);

protected:
    OptionPickerBase(const QString &label, QWidget *parent);

    void setRows(const QStringList &labels, const QStringList &ids);
    // -1 shows no row as chosen.
    void showChosen(int index);
    // The user picked the row at index.
    virtual void choose(int index) = 0;

private:
    QLabel *m_title;
    QComboBox *m_comboBox;
};

} // namespace Lumora
