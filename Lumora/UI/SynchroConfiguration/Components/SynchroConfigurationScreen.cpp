/*
 * Stacks a screen's content above its button row and turns Return, Enter and Escape into clicks on
 * the two buttons. A derived screen fills content() and calls setUpButtons(); until then both
 * button pointers are null and the keys go on to QWidget.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroConfigurationScreen.h"

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumora {

SynchroConfigurationScreen::SynchroConfigurationScreen(const QString &objectName, QWidget *parent)
    : QWidget(parent), m_content(new QVBoxLayout), m_buttonBox(new ButtonRow(this))
{
    setObjectName(objectName);
    auto *column = new QVBoxLayout(this);
    // The sides stay at zero so that content can reach the edges; the button row brings its own
    // side margins.
    column->setContentsMargins(0, 0, 0, AppPadding::padding16);
    column->setSpacing(0);
    m_content->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the content the spare height and keeps the buttons at the bottom.
    column->addLayout(m_content, 1);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setContentsMargins(AppPadding::padding16, AppPadding::padding8, AppPadding::padding16, 0);
    column->addWidget(m_buttonBox);
}

void SynchroConfigurationScreen::setUpButtons(QPushButton *validate, const LumoraLocalizable &texts)
{
    m_cancel = m_buttonBox->addButton(texts.buttonCancel(), QStringLiteral("buttonCancel"), ButtonRow::Role::cancel);
    m_validate = validate;
    m_validate->setObjectName(QStringLiteral("buttonValidate"));
    m_buttonBox->addButton(validate, ButtonRow::Role::main);
}

void SynchroConfigurationScreen::keyPressEvent(QKeyEvent *event)
{
    // Qt reports the keypad's Enter with KeypadModifier, so that counts as plain too. Shift+Return
    // does not, and falls through to the base class.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    QAbstractButton *target = nullptr;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        target = m_validate;
    else if (plain && event->key() == Qt::Key_Escape)
        target = m_cancel;
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Taken here either way, so a sheet around the screen never closes on its own.
    event->accept();
    if (target->isEnabled())
        target->click();
}

} // namespace Lumora
