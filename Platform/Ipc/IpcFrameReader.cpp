#include "Platform/Ipc/IpcFrameReader.h"

#include <QtEndian>

namespace Platform {

void IpcFrameReader::append(QByteArrayView bytes)
{
    // Drop consumed frames before growing, so the buffer never holds more than one
    // partial frame plus the latest chunk.
    if (m_offset > 0) {
        m_buffer.remove(0, m_offset);
        m_offset = 0;
    }
    m_buffer.append(bytes);
}

std::optional<IpcFrame> IpcFrameReader::next()
{
    const qsizetype available = m_buffer.size() - m_offset;
    if (available < IpcFrame::lengthFieldSize)
        return std::nullopt;
    const auto length = qFromBigEndian<quint32>(m_buffer.constData() + m_offset);
    IpcFrame::checkLength(length);
    if (available - IpcFrame::lengthFieldSize < qsizetype(length))
        return std::nullopt;

    const QByteArrayView body(m_buffer.constData() + m_offset + IpcFrame::lengthFieldSize, length);
    IpcFrame frame = IpcFrame::decode(body);
    m_offset += IpcFrame::lengthFieldSize + length;
    if (m_offset == m_buffer.size()) {
        m_buffer.clear();
        m_offset = 0;
    }
    return frame;
}

} // namespace Platform
