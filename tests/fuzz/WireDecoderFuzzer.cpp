#include "WireDecoders.h"

#include <cstddef>
#include <cstdint>

// libFuzzer's entry point: arbitrary bytes into every reply and signal decoder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WireFuzzing::decodeEveryWireRecord(QByteArrayView(data, qsizetype(size)));
    return 0;
}
