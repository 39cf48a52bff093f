#pragma once

#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <QByteArray>

#include <exception>
#include <optional>

namespace Lumora {

// One pushed signal, parsed once: the dispatcher reads its header and the handler of its kind
// reads its body from the same tree. Copying shares the tree.
class SignalDocument {
public:
    explicit SignalDocument(JsonDocument document) : m_document(std::move(document)) {}
    // Parses the buffer as it came. Bytes that are not JSON are kept as a failure that reading
    // the document throws, so a handler handed them fails with its own case, as for a body it
    // cannot read.
    SignalDocument(const QByteArray &data);

    bool isParsed() const { return m_document.has_value(); }
    // Throws what stopped the parsing when the bytes were not JSON.
    const JsonDocument &document() const;

    template <class C>
    Decoded<C> decode() const
    {
        return document().decode<C>();
    }

private:
    std::optional<JsonDocument> m_document;
    std::exception_ptr m_failure;
};

} // namespace Lumora
