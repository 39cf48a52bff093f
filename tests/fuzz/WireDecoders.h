#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace WireFuzzing {

// Reads `bytes` as an engine reply with every reply body and as an engine signal with every
// signal payload, the way the connection reads them (header first, then the whole envelope).
// Every value that decodes is encoded again and must read back to the same encoding. Returns
// the names of the records it decoded as; anything but a decoding error escapes, and a broken
// round trip aborts.
QStringList decodeEveryWireRecord(QByteArrayView bytes);

} // namespace WireFuzzing
