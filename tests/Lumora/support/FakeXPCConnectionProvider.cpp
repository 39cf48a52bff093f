/*
 * Refuses queries with an exception and counts agent reconnections.
 */
#include "support/FakeXPCConnectionProvider.h"

namespace LumoraTest {

QCoro::Task<QByteArray> FakeXPCConnectionProvider::sendQuery(QByteArray)
{
    throw std::runtime_error("FakeXPCConnectionProvider sends no query");
    // Not reached, but it makes this a coroutine, so the exception surfaces when the task is
    // awaited.
    co_return {};
}

QCoro::Task<> FakeXPCConnectionProvider::reconnectToLoginAgent()
{
    ++reconnections;
    co_return;
}

} // namespace LumoraTest
