#pragma once

#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "support/LogCapture.h"
#include "support/RecordingCoherentCache.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TestSupport.h"
#include "support/TrackingConversionCache.h"

#include <gtest/gtest.h>

#include <functional>

namespace LumoraTest {

// A container of its own with the scripted engine, recording caches, a request id generator
// and a log capture: what every Jobs type reaches through its lazily injected services.
class JobsTest : public testing::Test {
protected:
    JobsTest()
    {
        container.store(QuorvantixDI::Factory::of<Lumora::XPCQueryFetcherProtocol>(
            [engine = engine](const auto &, auto &) { return engine; }));
        container.store(
            QuorvantixDI::Factory::of<Lumora::CoherentCache>([cache = cache](const auto &, auto &) { return cache; }));
        container.store(QuorvantixDI::Factory::of<Lumora::VFSConversionCaching>(
            [conversions = conversions](const auto &, auto &) { return conversions; }));
        container.store(QuorvantixDI::Factory::of<Lumora::AutoIncrementIDGenerator>(
            [](const auto &, auto &) { return std::make_shared<Lumora::AutoIncrementIDGenerator>(); }));
    }

    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<ScriptedQueryFetcher> engine = std::make_shared<ScriptedQueryFetcher>();
    std::shared_ptr<RecordingCoherentCache> cache = std::make_shared<RecordingCoherentCache>();
    std::shared_ptr<TrackingConversionCache> conversions = std::make_shared<TrackingConversionCache>();
};

// One row of a request-shape table: what an operation sends and what the engine answers.
struct RequestShape {
    const char *operation;
    Lumora::RequestNum num;
    QString expectedParams; // compact JSON, members in wire order
    QByteArray replyParams; // the body the scripted engine answers with
    std::function<QCoro::Task<>(QuorvantixDI::SimpleResolvable *)> call;
};

// Runs each row against the fixture's engine and checks the one request it sent.
inline void expectRequestShapes(ScriptedQueryFetcher &engine, QuorvantixDI::SimpleResolvable *container,
                                const std::vector<RequestShape> &rows)
{
    for (const auto &row : rows) {
        SCOPED_TRACE(row.operation);
        const auto before = engine.sent().size();
        engine.replyParams(row.num, row.replyParams);
        EXPECT_NO_THROW(TestSupport::await(row.call(container)));
        ASSERT_EQ(engine.sent().size(), before + 1);
        EXPECT_EQ(engine.last().num, row.num);
        EXPECT_EQ(engine.last().params(), row.expectedParams);
    }
}

// The wire form of a text field: standard Base64 of its UTF-8 bytes.
inline QString b64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

using TestSupport::ignoring;

} // namespace LumoraTest
