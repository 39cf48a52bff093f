#pragma once

#include <QWidget>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace Lumora {

class ButtonRow;
class LumoraLocalizable;

// What the configuration flow's three screens share: their content above a button row of
// Cancel (Escape) and Confirm (the main action, Return). A key the content does not take
// reaches these two buttons, and only while they are enabled.
class SynchroConfigurationScreen : public QWidget {
    Q_OBJECT

public:
    QAbstractButton *validateButton() const { return m_validate; }
    QPushButton *cancelButton() const { return m_cancel; }
    ButtonRow *buttonBox() const { return m_buttonBox; }

protected:
    SynchroConfigurationScreen(const QString &objectName, QWidget *parent);

    // The content's column, above the buttons.
    QVBoxLayout *content() const { return m_content; }
    // Puts a Cancel button and Confirm (both named by their text keys) in the button row.
    void setUpButtons(QPushButton *validate, const LumoraLocalizable &texts);

    void keyPressEvent(QKeyEvent *event) override;

private:
    QVBoxLayout *m_content;
    ButtonRow *m_buttonBox;
    QAbstractButton *m_validate = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace Lumora
