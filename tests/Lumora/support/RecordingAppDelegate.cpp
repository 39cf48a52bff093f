/*
 * Records a termination request with its cause as an integer in brackets.
 */
#include "support/RecordingAppDelegate.h"

namespace LumoraTest {

void RecordingAppDelegate::requestTerminate(Lumora::TerminationCause cause)
{
    calls << QStringLiteral("requestTerminate(%1)").arg(static_cast<int>(cause));
}

} // namespace LumoraTest
