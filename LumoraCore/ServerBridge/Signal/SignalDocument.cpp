/*
 * Parses a signal's bytes once and defers any failure until the document is read.
 */
#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"

namespace Lumora {

SignalDocument::SignalDocument(const QByteArray &data)
{
    try {
        m_document = JsonDocument::parse(data);
    } catch (...) {
        m_failure = std::current_exception();
    }
}

const JsonDocument &SignalDocument::document() const
{
    // An empty m_document implies that m_failure is set.
    if (!m_document)
        std::rethrow_exception(m_failure);
    return *m_document;
}

} // namespace Lumora
