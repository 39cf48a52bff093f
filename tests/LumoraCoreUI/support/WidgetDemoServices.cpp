/*
 * Seeds the appearance override at construction, so the chosen appearance is in force from the
 * start.
 */
#include "support/WidgetDemoServices.h"

WidgetDemoServices::WidgetDemoServices(Lumora::Appearance initial)
{
    appearance.setOverride(initial);
}
