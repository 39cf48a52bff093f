/*
 * Makes the checkbox display-only: the mouse reaches what lies beneath, and tabbing skips it.
 */
#include "Lumora/UI/MainWindow/Onboarding/NonInteractiveButton.h"

namespace Lumora {

NonInteractiveButton::NonInteractiveButton(QWidget *parent) : QCheckBox(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Lumora
