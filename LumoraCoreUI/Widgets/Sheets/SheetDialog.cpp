#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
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
    reject();
}

QPushButton *SheetDialog::mainActionButton(const QString &title, const QString &objectName, QWidget *parent)
{
    auto *button = new BorderedProminentButton(title, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(title);
    return button;
}

void SheetDialog::addToolbar(QBoxLayout *column, const LumoraLocalizable &texts, QPushButton *mainButton)
{
    m_close = new QPushButton(texts.buttonClose(), this);
    m_close->setObjectName(QStringLiteral("buttonClose"));
    m_close->setAccessibleName(texts.buttonClose());
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &SheetDialog::dismiss);

    m_main = mainButton;
    m_main->setParent(this);
    m_main->setDefault(true);

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(AppPadding::padding16, AppPadding::padding8, AppPadding::padding16,
                                AppPadding::padding16);
    toolbar->addStretch(1);
    toolbar->addWidget(m_close);
    toolbar->addWidget(m_main);
    column->addLayout(toolbar);
    setTabOrder(m_close, m_main);
}

} // namespace Lumora
