#include "decode/charset_text.h"

#include "decode/carrier_emoji.h"
#include "decode/cp932_table.h"
#include "decode/raw_japanese.h"
#include "decode/text_in_pieces.h"
#include "platform/codepage.h"

#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <string>
#include <unordered_map>

namespace decode {
namespace {

// Japanese and East Asian mailers label their supersets with the older names: Shift_JIS
// mail is written in code page 932, GB2312 in GBK, KS C 5601 in code page 949. The
// superset reads every byte of the smaller set the same way.
struct Alias {
    const char *label;
    const char *converter;
};
constexpr Alias kAliases[] = {
    {"SHIFT_JIS", "CP932"},   {"SHIFT-JIS", "CP932"},     {"SJIS", "CP932"},
    {"X-SJIS", "CP932"},      {"MS_KANJI", "CP932"},      {"CSSHIFTJIS", "CP932"},
    {"WINDOWS-31J", "CP932"}, {"MS932", "CP932"},         {"X-MS-CP932", "CP932"},
    {"EUC-JP", "EUC-JP-MS"},  {"X-EUC-JP", "EUC-JP-MS"},  {"CSEUCPKDFMTJAPANESE", "EUC-JP-MS"},
    {"GB2312", "GB18030"},    {"GBK", "GB18030"},         {"X-GBK", "GB18030"},
    {"CSGB2312", "GB18030"},  {"EUC-CN", "GB18030"},      {"KS_C_5601-1987", "CP949"},
    {"EUC-KR", "CP949"},      {"KS_C_5601", "CP949"},     {"KSC5601", "CP949"},
    {"ISO-8859-1", "CP1252"}, {"LATIN1", "CP1252"},       {"BIG5", "BIG5-HKSCS"},
};

// A charset label as the converter spells it, or empty when it cannot be a charset name
// (converter options such as "//IGNORE" must never come from a message).
std::string converterName(QByteArrayView charset)
{
    if (charset.isEmpty() || charset.size() > 40)
        return {};
    std::string name;
    name.reserve(size_t(charset.size()));
    for (const char c : charset) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == ':' || c == '+';
        if (!ok)
            return {};
        name.push_back((c >= 'a' && c <= 'z') ? char(c - 32) : c);
    }
    for (const Alias &a : kAliases)
        if (name == a.label)
            return a.converter;
    // The carriers' Shift_JIS ("X-SJIS-DOCOMO", "X-KDDI-SHIFT_JIS-2007", ...) is code page
    // 932 with the carrier's emoji in it.
    const bool shiftJis = name.find("SJIS") != std::string::npos || name.find("SHIFT_JIS") != std::string::npos ||
                          name.find("SHIFT-JIS") != std::string::npos;
    if (shiftJis && carrierOfLabel(charset) != Carrier::Unnamed)
        return "CP932";
    return name;
}

// Charset labels are compared for every word, so the lengths are compared first.
bool equalsUpper(QByteArrayView charset, QByteArrayView upper)
{
    if (charset.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const char c = charset[i];
        if ((c >= 'a' && c <= 'z' ? char(c - 32) : c) != upper[i])
            return false;
    }
    return true;
}

// Opened converters, one per charset and thread; opening costs far more than converting a
// subject. A message can name any number of charsets, so the cache stays small and a
// charset beyond it is opened for the one conversion.
class ConverterCache {
public:
    ~ConverterCache()
    {
        for (auto &[name, cd] : m_open)
            if (cd != invalid())
                iconv_close(cd);
    }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

    // The converter for the label as the mail wrote it, when it was asked for last time.
    iconv_t recent(QByteArrayView label) const
    {
        return label == QByteArrayView(m_recentLabel) ? m_recent : invalid();
    }
    bool recentIsCp932() const { return m_recentCp932; }
    void remember(QByteArrayView label, iconv_t cd, bool cp932)
    {
        m_recentLabel = label.toByteArray();
        m_recent = cd;
        m_recentCp932 = cp932;
    }

    // The converter for `name` to the C library's wide characters (UCS-4): a single step in
    // glibc, where UTF-16 would take a second one through them; `owned` tells the caller to
    // close it.
    iconv_t get(const std::string &name, bool &owned)
    {
        owned = false;
        if (const auto it = m_open.find(name); it != m_open.end())
            return it->second;
        iconv_t cd = iconv_open("WCHAR_T", name.c_str());
        if (m_open.size() < kLimit) {
            m_open.emplace(name, cd);
        } else {
            owned = cd != invalid();
        }
        return cd;
    }

private:
    static constexpr size_t kLimit = 32;
    std::unordered_map<std::string, iconv_t> m_open;
    QByteArray m_recentLabel;
    bool m_recentCp932 = false;
    iconv_t m_recent = invalid();
};

// UCS-4 code points as UTF-16 at the end of `out`.
void appendUcs4(QString &out, const char32_t *from, const char32_t *to)
{
    const qsizetype used = out.size();
    out.resize(used + 2 * (to - from)); // room for a surrogate pair each
    char16_t *dst = reinterpret_cast<char16_t *>(out.data()) + used;
    for (const char32_t *c = from; c != to; ++c) {
        if (*c < 0x10000) {
            *dst++ = char16_t(*c);
        } else {
            *dst++ = QChar::highSurrogate(*c);
            *dst++ = QChar::lowSurrogate(*c);
        }
    }
    out.truncate(dst - reinterpret_cast<char16_t *>(out.data()));
}

// The converted text of `bytes`, or nullopt when they are not valid in the charset. With
// `input` (whose view `bytes` is), they go to the converter a piece at a time and are given
// back as they are read.
std::optional<QString> convert(iconv_t cd, QByteArrayView bytes, ConsumedBytes *input = nullptr)
{
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "the converter's wide characters are UCS-4");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QString out;
    // The charsets of mail yield at most one UTF-16 unit per byte, bar a surrogate pair now
    // and then.
    out.reserve(bytes.size() + 8);
    char32_t wide[8192];
    char *const begin = const_cast<char *>(bytes.data());
    char *const end = begin + bytes.size();
    char *in = begin;
    bool inPieces = input != nullptr;
    for (;;) {
        const bool flushing = in == end;
        char *dst = reinterpret_cast<char *>(wide);
        size_t outLeft = sizeof wide;
        char *const from = in;
        size_t inLeft = size_t(inPieces ? qMin<qsizetype>(input->pieceSize(), end - in) : end - in);
        // A stateful charset may still owe output for its shift state at the end.
        const bool converted = (flushing ? iconv(cd, nullptr, nullptr, &dst, &outLeft)
                                         : iconv(cd, &in, &inLeft, &dst, &outLeft)) != size_t(-1);
        const int error = errno;
        appendUcs4(out, wide, reinterpret_cast<const char32_t *>(dst));
        if (input)
            input->readUpTo(in - begin);
        if (converted) {
            if (flushing)
                return out;
            continue;
        }
        if (error == E2BIG)
            continue; // the wide buffer is full: on with the rest
        if (flushing || error != EINVAL || in + inLeft == end)
            return std::nullopt; // an invalid sequence, or one cut short by the end
        if (in == from)
            inPieces = false; // a sequence longer than a piece: the rest goes whole
        // else a sequence cut by the end of a piece goes again with the next piece
    }
}

// True when `bytes` convert without fault; the text is made and dropped in a small buffer.
bool convertible(iconv_t cd, QByteArrayView bytes)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char scratch[32768];
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    for (;;) {
        char *dst = scratch;
        size_t outLeft = sizeof scratch;
        const bool flushing = inLeft == 0;
        const size_t r = flushing ? iconv(cd, nullptr, nullptr, &dst, &outLeft) : iconv(cd, &in, &inLeft, &dst, &outLeft);
        if (r != size_t(-1)) {
            if (flushing)
                return true;
            continue;
        }
        if (errno != E2BIG)
            return false;
    }
}

// The converter for a charset label, from the cache, for one conversion; one the cache had
// no room for is closed after it.
class ConverterFor {
public:
    explicit ConverterFor(QByteArrayView charset)
    {
        thread_local ConverterCache cache;
        m_cd = cache.recent(charset);
        if (m_cd != ConverterCache::invalid()) {
            m_cp932 = cache.recentIsCp932();
            return;
        }
        const std::string name = converterName(charset);
        if (name.empty())
            return;
        m_cp932 = name == "CP932";
        m_cd = cache.get(name, m_owned);
        if (m_cd != ConverterCache::invalid() && !m_owned)
            cache.remember(charset, m_cd, m_cp932);
    }
    ~ConverterFor()
    {
        if (m_owned)
            iconv_close(m_cd);
    }
    ConverterFor(const ConverterFor &) = delete;
    ConverterFor &operator=(const ConverterFor &) = delete;

    bool isOpen() const { return m_cd != ConverterCache::invalid(); }
    iconv_t handle() const { return m_cd; }
    // Code page 932, which brings the carriers' emoji.
    bool isCp932() const { return m_cp932; }

private:
    iconv_t m_cd = ConverterCache::invalid();
    bool m_owned = false;
    bool m_cp932 = false;
};

// Code page 932 bytes of a label that names SoftBank: its emoji 0xFBxx, which code page 932
// reads as IBM kanji, are taken out before the rest goes to the converter. The pieces between
// them end and start at whole characters, so each converts as it would within the whole.
std::optional<QString> softBankToText(QByteArrayView bytes)
{
    QString out;
    qsizetype from = 0;
    const auto flushTo = [&](qsizetype to) {
        if (to <= from)
            return true;
        auto piece = cp932ToText(bytes.sliced(from, to - from));
        if (!piece)
            return false;
        out += *piece;
        return true;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!platform::isCp932LeadByte(b) || i + 1 >= bytes.size())
            continue;
        const int code = b * 256 + static_cast<unsigned char>(bytes[i + 1]);
        const QStringView emoji = b == 0xFB ? carrierEmoji(code, Carrier::SoftBank) : QStringView();
        if (!emoji.isEmpty()) {
            if (!flushTo(i))
                return std::nullopt;
            out += emoji;
            from = i + 2;
        }
        ++i;
    }
    if (!flushTo(bytes.size()))
        return std::nullopt;
    return out;
}

// `bytes` through the converter of `charset`; code page 932 with the carriers' emoji.
std::optional<QString> convertLabelled(const ConverterFor &converter, QByteArrayView bytes, QByteArrayView charset,
                                       Carrier sender, ConsumedBytes *input = nullptr)
{
    if (!converter.isCp932())
        return convert(converter.handle(), bytes, input);
    const Carrier carrier = carrierOf(charset, sender);
    std::optional<QString> text;
    if (carrier == Carrier::SoftBank) {
        text = softBankToText(bytes);
        if (input && text)
            input->readAll();
    } else {
        text = cp932ToText(bytes, input);
    }
    if (text)
        replaceCarrierEmoji(*text, carrier);
    return text;
}

std::optional<QString> utf8ToText(QByteArrayView bytes)
{
    // Qt's own decoder replaces what is not UTF-8; only when a replacement character shows
    // up does the strict decoder have to tell whether it was written as such.
    QString text = QString::fromUtf8(bytes);
    if (!text.contains(QChar::ReplacementCharacter))
        return text;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

bool isIso2022Jp(QByteArrayView charset)
{
    // Microsoft's variant adds the NEC and IBM rows that code page 932 holds, so the JIS
    // route through code page 932 reads it whole; the converter does not know it.
    if (equalsUpper(charset, "ISO-2022-JP") || equalsUpper(charset, "CSISO2022JP") ||
        equalsUpper(charset, "ISO-2022-JP-MS"))
        return true;
    // A carrier's name for it ("x-iso-2022-jp-kddi").
    return QLatin1StringView(charset).contains(QLatin1StringView("ISO-2022-JP"), Qt::CaseInsensitive) &&
           carrierOfLabel(charset) != Carrier::Unnamed;
}

JisRows jisRowsOf(QByteArrayView charset, Carrier sender)
{
    if (equalsUpper(charset, "ISO-2022-JP-MS"))
        return JisRows::CodePage932;
    switch (carrierOf(charset, sender)) {
    case Carrier::Au:
        return JisRows::AuEmoji;
    case Carrier::Docomo:
    case Carrier::SoftBank:
        // Unicode's table has no JIS codes of theirs: au's would name the wrong emoji.
        return JisRows::CodePage932;
    case Carrier::Unnamed:
        break;
    }
    return JisRows::CarrierEmoji;
}

bool isValidUtf8(QByteArrayView bytes)
{
    // RFC 3629 byte by byte, without making the text: EUC-JP and code page 932 fail at their
    // first 8-bit byte, so the guess that follows starts at once.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0)
                low = 0xA0; // no overlong form
            else if (b == 0xED)
                high = 0x9F; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F; // nothing beyond U+10FFFF
        } else {
            return false;
        }
        if (n - i <= more || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += more + 1;
    }
    return true;
}

RawReading rawReadingOf(QByteArrayView bytes)
{
    if (isValidUtf8(bytes))
        return RawReading::Utf8;
    return guessRawJapanese(bytes) == RawJapanese::EucJp ? RawReading::EucJp : RawReading::CodePage932;
}

QString cp932Text(QByteArrayView bytes, Carrier sender)
{
    QString text = platform::fromAnsi(bytes.toByteArray());
    replaceCarrierEmoji(text, sender);
    return text;
}

QString rawText(QByteArrayView bytes, RawReading reading, Carrier sender)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    switch (reading) {
    case RawReading::Utf8:
        return QString::fromUtf8(bytes);
    case RawReading::EucJp:
        if (auto text = charsetToText(bytes, "EUC-JP"))
            return *text;
        break; // a code the converter does not know
    case RawReading::CodePage932:
        break;
    }
    return cp932Text(bytes, sender);
}

QString rawText(QByteArrayView bytes, Carrier sender)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return rawText(bytes, rawReadingOf(bytes), sender);
}

std::optional<QString> charsetToText(QByteArrayView bytes, QByteArrayView charset, Carrier sender)
{
    if (equalsUpper(charset, "UTF-8") || equalsUpper(charset, "UTF8"))
        return utf8ToText(bytes);
    // Mail labelled US-ASCII that still carries 8-bit bytes was written by a mailer that
    // knew no better: read it as any unlabelled text.
    if (equalsUpper(charset, "US-ASCII") || equalsUpper(charset, "ASCII"))
        return rawText(bytes, sender);
    const ConverterFor converter(charset);
    if (!converter.isOpen())
        return std::nullopt;
    return convertLabelled(converter, bytes, charset, sender);
}

std::optional<QString> charsetToTextInPieces(ConsumedBytes &bytes, QByteArrayView charset, Carrier sender)
{
    const QByteArrayView all = bytes.view();
    if (equalsUpper(charset, "UTF-8") || equalsUpper(charset, "UTF8"))
        return isValidUtf8InPieces(bytes) ? std::optional(utf8InPieces(bytes)) : std::nullopt;
    if (equalsUpper(charset, "US-ASCII") || equalsUpper(charset, "ASCII"))
        return rawTextInPieces(bytes, sender);
    const ConverterFor converter(charset);
    if (!converter.isOpen())
        return std::nullopt;
    // Bytes that go back are checked first: those the converter refuses are read again
    // another way, so none may have gone back yet.
    if (bytes.givesBack() && !(converter.isCp932() ? cp932Converts(all) : convertible(converter.handle(), all)))
        return std::nullopt;
    return convertLabelled(converter, all, charset, sender, &bytes);
}

} // namespace decode
