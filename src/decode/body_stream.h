#pragma once
// A text part's content converted while it arrives, so its text is ready right after the
// server's last line. Only for the charsets whose conversion can be cut without changing a
// character: UTF-8 at line ends, and ISO-2022-JP where no run is open, once an ESC ( B has
// shown how its runs close. Whatever the stream cannot show equal to bodyText() (a NUL, a
// pair in the rows whose reading depends on the whole text, no ESC ( B at all) makes it give
// up, and the caller converts the whole content as before.

#include "decode/carrier_emoji.h"
#include "decode/jis_decode.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace decode {

class BodyStream {
public:
    // Null when the charset's conversion cannot be cut.
    static std::unique_ptr<BodyStream> forCharset(QByteArrayView charset, Carrier sender = Carrier::Unnamed);

    // The content from its first byte, as far as it has arrived; each call extends the last.
    void feed(QByteArrayView contentSoFar);
    // The whole content: bodyText(content, {}, charset, false, sender), or null when the
    // stream gave up.
    std::unique_ptr<QString> finish(QByteArrayView content);

    bool gaveUp() const { return m_gaveUp; }
    // Bytes of the content converted so far.
    qsizetype converted() const { return m_done; }

private:
    enum class Kind { Utf8, Jis };
    BodyStream(Kind kind, JisRows rows) : m_kind(kind), m_rows(rows) {}

    // Converts content[m_done, end) for the JIS kind as far as no run is open.
    void feedJis(QByteArrayView content, qsizetype end, bool last);
    void append(QString piece);
    // The text of content[m_done, m_done + piece.size()) for the UTF-8 kind.
    QString utf8Piece(QByteArrayView piece) const;

    Kind m_kind;
    JisRows m_rows;
    QString m_text;
    qsizetype m_done = 0;        // content before this is converted
    qsizetype m_checked = 0;     // content before this was looked at for NULs and ESC ( B
    qsizetype m_closeSearch = -1; // an open run's closing escape is not before this
    bool m_closingKnown = false; // an ESC ( B was seen: runs close with it
    bool m_gaveUp = false;
};

} // namespace decode
