/*
 * Builds the two questions without a parent and without showing them, and returns each alert
 * together with its buttons. The order of that list is a contract: the presenter turns a button's
 * index into the response it acts on, so moving a button changes what a click does.
 */
#include "Lumora/UI/ManyDeletes/ManyDeletesAlert.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QPushButton>

namespace Lumora {

namespace {

// The count in the title in plain digits, never grouped. The presenter decides its window.
AlertBox *makeManyDeletesAlert(AlertBox::Tone tone, const QString &title, const QString &message)
{
    // Nobody owns the alert yet; whoever receives it has to present it and see to its deletion.
    auto *alert = new AlertBox(tone, title, message, nullptr);
    alert->setObjectName(QStringLiteral("manyDeletesAlert"));
    return alert;
}

} // namespace

ManyDeletesAlert ManyDeletesAlert::softLimit(const LumoraLocalizable &texts, quint64 nbFiles)
{
    ManyDeletesAlert result;
    result.alert = makeManyDeletesAlert(AlertBox::Tone::warning, texts.manyDeleteDialogTitle(QString::number(nbFiles)),
                                        texts.manyDeleteDialogSoftLimitContent());
    QPushButton *close = result.alert->addAction(texts.buttonClose(), AlertBox::Role::main);
    // Close has index 0 and answers 1000, the button that stops the warnings 1001, and the one for
    // the trash 1002.
    result.buttons << close << result.alert->addAction(texts.buttonCloseDoNotAskAgain(), AlertBox::Role::cancel)
                   << result.alert->addAction(texts.buttonOpenTrash(), AlertBox::Role::other);
    result.alert->setDefaultButton(close);
    // Escape and the window's close button mean Close: only a click switches the warning off.
    result.alert->setEscapeButton(close);
    return result;
}

ManyDeletesAlert ManyDeletesAlert::hardLimit(const LumoraLocalizable &texts, quint64 nbFiles)
{
    ManyDeletesAlert result;
    result.alert = makeManyDeletesAlert(AlertBox::Tone::critical, texts.manyDeleteDialogTitle(QString::number(nbFiles)),
                                        texts.manyDeleteDialogHardLimitContent());
    QPushButton *restore = result.alert->addAction(texts.manyDeleteDialogHardLimitPrimary(), AlertBox::Role::main);
    result.buttons << restore
                   << result.alert->addAction(texts.manyDeleteDialogHardLimitSecondary(), AlertBox::Role::destructive);
    // Return picks restoring, so deleting online takes a deliberate choice of the second button,
    // response 1001.
    result.alert->setDefaultButton(restore);
    return result;
}

} // namespace Lumora
