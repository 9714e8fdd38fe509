/*
 * Builds a RETR body while the response arrives. feed finds the end of the header block and then
 * passes the growing response to a charset stream. finish keeps the stream's text only when the
 * whole response yields the same plain content. m_off ends all further streaming work.
 */
#include "pop3/streamed_body.h"

namespace pop3 {

void StreamedBody::feed(QByteArrayView responseSoFar)
{
    if (m_off)
        return;
    if (!m_stream) {
        // The search restarts 3 bytes back so that a blank line split across two feeds is still
        // found.
        const qsizetype blank = responseSoFar.indexOf("\r\n\r\n", qMax<qsizetype>(0, m_headerScanned - 3));
        if (blank < 0) {
            m_headerScanned = responseSoFar.size();
            m_off = m_headerScanned > kMaxHeader;
            return;
        }
        m_content = plainContentOf(responseSoFar.first(blank + 4));
        if (m_content)
            m_stream = decode::BodyStream::forCharset(m_content->charset, m_content->sender);
        if (!m_stream) {
            m_off = true;
            return;
        }
    }
    m_stream->feed(responseSoFar.sliced(m_content->begin));
    m_off = m_stream->gaveUp();
}

std::unique_ptr<QString> StreamedBody::finish(QByteArrayView response)
{
    if (!m_stream || m_stream->gaveUp() || plainContentOf(response) != m_content)
        return nullptr;
    return m_stream->finish(response.sliced(m_content->begin));
}

} // namespace pop3
