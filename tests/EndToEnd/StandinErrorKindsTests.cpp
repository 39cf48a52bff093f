// The stand-in's errors as the screens classify them: every kind the error cells present
// arrives from the engine's records as that kind.

#include "StandinFixture.h"

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <numeric>

namespace EndToEnd {
namespace {

using namespace Lumora;

TEST_F(StandinTest, EveryErrorKindLoadsOnceIntoTheMirrorAsItsKind)
{
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/ErrorKinds.json")});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(core->synchro(1));

    QList<SynchroErrorKind> kinds;
    for (const ErrorInfo &error : core->synchro(1)->errors.values())
        kinds.append(SynchroError(error).kind);
    EXPECT_EQ(kinds, QList<SynchroErrorKind>(synchroErrorKindAllCases.begin(), synchroErrorKindAllCases.end()));
    std::vector<qint32> ids(synchroErrorKindAllCases.size());
    std::iota(ids.begin(), ids.end(), 201);
    EXPECT_EQ(core->synchro(1)->errors.keys(), ids);
}

} // namespace
} // namespace EndToEnd
