/*
 * Builds the common frame of a sheet. The constructor hands the dialog to SheetHost, which sets
 * parent, flags and modality; addToolbar() then fills the button row, and until it has run both
 * button accessors return null.
 */
#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Buttons/ButtonRow.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QBoxLayout>
#include <QPushButton>

namespace Lumora {

SheetDialog::SheetDialog(const QString &objectName, QWidget *asking, SheetModality modality) : QDialog(nullptr)
{
    setObjectName(objectName);
    SheetHost::configure(this, asking, modality);
}

void SheetDialog::dismiss()
{
    // reject() is virtual and QDialog also calls it for Escape, so an override in a subclass sees
    // both ways of cancelling.
    reject();
}

QPushButton *SheetDialog::mainActionButton(const QString &title, const QString &objectName, QWidget *parent)
{
    QPushButton *button = ButtonRow::makeButton(title, ButtonRow::Role::main, parent);
    button->setObjectName(objectName);
    return button;
}

void SheetDialog::addToolbar(QBoxLayout *column, const LumoraLocalizable &texts, QPushButton *mainButton)
{
    auto *toolbar = new ButtonRow(this);
    toolbar->setContentsMargins(AppPadding::padding16, AppPadding::padding8, AppPadding::padding16,
                                AppPadding::padding16);
    m_close = toolbar->addButton(texts.buttonClose(), QStringLiteral("buttonClose"), ButtonRow::Role::cancel);
    connect(m_close, &QPushButton::clicked, this, &SheetDialog::dismiss);
    // The row's returned pointer is kept, so mainButton() answers with the button the toolbar
    // holds.
    m_main = toolbar->addButton(mainButton, ButtonRow::Role::main);
    column->addWidget(toolbar);
}

} // namespace Lumora
