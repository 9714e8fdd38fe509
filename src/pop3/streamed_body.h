#pragma once
// A RETR response's body made while the response arrives: once its header block is in, a
// single plain-text part in a charset that converts in pieces (decode/body_stream.h) is
// converted line by line as the lines come, so the text is ready at the server's last line.
// At the end the whole response is checked to be one subListSet2 takes the same way; if not,
// or if the stream gave up, the caller makes the body of the whole response as before.

#include "decode/body_stream.h"
#include "pop3/header_extraction.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace pop3 {

class StreamedBody {
public:
    // The response from its status line, as far as it has come; each call extends the last.
    void feed(QByteArrayView responseSoFar);
    // The whole response: the body subListSet2 makes of it, or null.
    std::unique_ptr<QString> finish(QByteArrayView response);

private:
    // A header block longer than this is no ordinary message: not worth a stream.
    static constexpr qsizetype kMaxHeader = qsizetype(1) << 20;

    std::optional<PlainContent> m_content;
    std::unique_ptr<decode::BodyStream> m_stream;
    qsizetype m_headerScanned = 0;
    bool m_off = false;
};

} // namespace pop3
