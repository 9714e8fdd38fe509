#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// One open converter per direction and thread: opening a glibc converter costs far
// more than converting a short header, so it is done once.
class Converter {
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    iconv_t handle() const { return m_cd; }
    void reset() const { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

const Converter &toCp932()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

const Converter &fromCp932()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray toAnsi(const QString &text)
{
    const qsizetype n = text.size();
    const char16_t *src = reinterpret_cast<const char16_t *>(text.utf16());
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = src[i] < 0x80;
    if (ascii)
        return text.toLatin1();

    const Converter &conv = toCp932();
    conv.reset();
    QByteArray out;
    out.resize(n * 2);
    char *in = const_cast<char *>(reinterpret_cast<const char *>(src));
    size_t inLeft = static_cast<size_t>(n) * 2;
    char *dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const auto grow = [&] {
        const qsizetype used = dst - out.data();
        out.resize(out.size() * 2 + 16);
        dst = out.data() + used;
        outLeft = static_cast<size_t>(out.size() - used);
    };
    while (inLeft > 0) {
        if (iconv(conv.handle(), &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            grow();
            continue;
        }
        // Unrepresentable (or a lone surrogate): one '?' for the whole character.
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(in[0]) |
                                                    (static_cast<unsigned char>(in[1]) << 8));
        size_t skip = 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && inLeft >= 4) {
            const char16_t next = static_cast<char16_t>(static_cast<unsigned char>(in[2]) |
                                                        (static_cast<unsigned char>(in[3]) << 8));
            if (next >= 0xDC00 && next <= 0xDFFF)
                skip = 4;
        }
        if (outLeft < 1)
            grow();
        *dst++ = '?';
        --outLeft;
        in += skip;
        inLeft = inLeft > skip ? inLeft - skip : 0;
        conv.reset();
    }
    out.resize(dst - out.data());
    return out;
}

namespace {

// Converts code page 932 bytes, '?' for each byte that starts no valid character. With
// `final` clear a lead byte at the very end is left unconverted for the next chunk; returns
// the number of bytes converted. The stream decoder and fromAnsi share this, so chunked data
// decodes exactly as the whole would, invalid pairs included.
qsizetype convertFromCp932(const QByteArray &bytes, bool final, QString &out)
{
    const qsizetype n = bytes.size();
    out.resize(n); // code page 932 never yields more UTF-16 units than bytes
    const Converter &conv = fromCp932();
    conv.reset();
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = static_cast<size_t>(n);
    char *dst = reinterpret_cast<char *>(out.data());
    size_t outLeft = static_cast<size_t>(n) * 2;
    while (inLeft > 0) {
        if (iconv(conv.handle(), &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        if (!final && inLeft == 1 && isCp932LeadByte(static_cast<unsigned char>(*in)))
            break;
        // An invalid or truncated sequence: '?' for the offending byte, then go on with the
        // next byte, even when it looked like the trail of the pair.
        if (outLeft < 2)
            break;
        dst[0] = '?';
        dst[1] = 0;
        dst += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
        conv.reset();
    }
    out.resize((dst - reinterpret_cast<char *>(out.data())) / 2);
    return n - static_cast<qsizetype>(inLeft);
}

} // namespace

QString fromAnsi(const QByteArray &bytes)
{
    if (isAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    QString out;
    convertFromCp932(bytes, true, out);
    return out;
}

int ansiCode(QChar ch)
{
    if (ch.unicode() < 0x80)
        return ch.unicode();
    if (ch.isSurrogate())
        return -1;
    const QByteArray b = toAnsi(QString(ch));
    if (b == "?")
        return -1;
    if (b.size() == 1)
        return static_cast<unsigned char>(b[0]);
    if (b.size() == 2)
        return static_cast<unsigned char>(b[0]) * 256 + static_cast<unsigned char>(b[1]);
    return -1;
}

QChar charFromAnsiCode(int code)
{
    if (code < 0 || code > 0xFFFF)
        return {};
    QByteArray b;
    if (code <= 0xFF) {
        if (isCp932LeadByte(static_cast<unsigned char>(code)))
            return {};
        b.append(static_cast<char>(code));
    } else {
        b.append(static_cast<char>(code >> 8));
        b.append(static_cast<char>(code & 0xFF));
    }
    const QString s = fromAnsi(b);
    if (s.size() != 1 || (s[0] == u'?' && code != '?'))
        return {};
    return s[0];
}

QString AnsiStreamDecoder::decode(const QByteArray &chunk)
{
    QByteArray data = m_pending + chunk;
    m_pending.clear();
    if (isAscii(data.constData(), data.size()))
        return QString::fromLatin1(data);
    QString out;
    const qsizetype used = convertFromCp932(data, false, out);
    m_pending = data.sliced(used);
    return out;
}

QString AnsiStreamDecoder::flush()
{
    const QString rest = fromAnsi(m_pending);
    m_pending.clear();
    return rest;
}

} // namespace platform
