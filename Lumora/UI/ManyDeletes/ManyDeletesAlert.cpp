#include "Lumora/UI/ManyDeletes/ManyDeletesAlert.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPushButton>

namespace Lumora {

namespace {

QMessageBox *makeManyDeletesAlert(QMessageBox::Icon icon, const QString &title, const QString &message)
{
    auto *alert = new QMessageBox;
    alert->setObjectName(QStringLiteral("manyDeletesAlert"));
    alert->setIcon(icon);
    alert->setTextFormat(Qt::PlainText);
    // The count in plain digits, never grouped.
    alert->setText(title);
    alert->setInformativeText(message);
    return alert;
}

} // namespace

ManyDeletesAlert ManyDeletesAlert::softLimit(const LumoraLocalizable &texts, quint64 nbFiles)
{
    ManyDeletesAlert result;
    result.alert = makeManyDeletesAlert(QMessageBox::Warning, texts.manyDeleteDialogTitle(QString::number(nbFiles)),
                                        texts.manyDeleteDialogSoftLimitContent());
    QPushButton *close = result.alert->addButton(texts.buttonClose(), QMessageBox::AcceptRole);
    result.buttons << close << result.alert->addButton(texts.buttonCloseDoNotAskAgain(), QMessageBox::RejectRole)
                   << result.alert->addButton(texts.buttonOpenTrash(), QMessageBox::ActionRole);
    result.alert->setDefaultButton(close);
    // Escape and the window's close button mean Close: only a click switches the warning off.
    result.alert->setEscapeButton(close);
    return result;
}

ManyDeletesAlert ManyDeletesAlert::hardLimit(const LumoraLocalizable &texts, quint64 nbFiles)
{
    ManyDeletesAlert result;
    result.alert = makeManyDeletesAlert(QMessageBox::Critical, texts.manyDeleteDialogTitle(QString::number(nbFiles)),
                                        texts.manyDeleteDialogHardLimitContent());
    QPushButton *restore = result.alert->addButton(texts.manyDeleteDialogHardLimitPrimary(), QMessageBox::AcceptRole);
    result.buttons << restore
                   << result.alert->addButton(texts.manyDeleteDialogHardLimitSecondary(), QMessageBox::DestructiveRole);
    result.alert->setDefaultButton(restore);
    return result;
}

} // namespace Lumora
