#include "decode/consumed_bytes.h"

#include "platform/memory_pages.h"

namespace decode {

ConsumedBytes::ConsumedBytes(QByteArray &&bytes, qsizetype from, qsizetype to, qsizetype pieceSize)
    : m_bytes(std::move(bytes))
    , m_pieceSize(qMax<qsizetype>(1, pieceSize))
{
    const qsizetype size = m_bytes.size();
    from = qBound<qsizetype>(0, from, size);
    to = to < 0 ? size : qBound(from, to, size);
    m_owned = m_bytes.isDetached();
    m_view = QByteArrayView(m_bytes).sliced(from, to - from);
}

void ConsumedBytes::readUpTo(qsizetype offset)
{
    offset = qMin(offset, m_view.size());
    // Whole pages of at least a piece: one call per page would cost more than it gives back.
    if (!m_owned || offset - m_released < qMax(m_pieceSize, kReleaseStep))
        return;
    // A page cut by the offset is kept; it goes with the next piece.
    m_released += platform::releasePages(m_view.data() + m_released, offset - m_released);
}

void ConsumedBytes::readAll()
{
    // Freed memory can stay with the program; given back first, it surely goes.
    if (m_owned)
        platform::releasePages(m_bytes.constData(), m_bytes.size());
    m_view = {};
    m_released = 0;
    m_bytes = QByteArray();
}

} // namespace decode
