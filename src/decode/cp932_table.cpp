#include "decode/cp932_table.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace decode {
namespace {

// Code page 932 is stateless and each character is one or two bytes: a text converts exactly
// when it is a series of accepted single bytes and accepted pairs, and its text is theirs.
class Cp932Table {
public:
    Cp932Table()
        : m_pair(65536, kNoPair)
    {
        m_single.fill(kRefused);
        m_lead.fill(false);
        const iconv_t cd = iconv_open("WCHAR_T", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return; // nothing is taken: the caller reads the bytes another way
        for (int b = 0; b < 256; ++b) {
            const char one[] = {char(b)};
            char32_t c = 0;
            const int taken = convertOne(cd, one, 1, c);
            if (taken == 1)
                m_single[b] = unitOf(c);
            m_lead[b] = taken == kIncomplete;
        }
        for (int b = 0; b < 256; ++b) {
            if (!m_lead[b])
                continue;
            for (int t = 0; t < 256; ++t) {
                const char two[] = {char(b), char(t)};
                char32_t c = 0;
                if (convertOne(cd, two, 2, c) == 2 && c < kNoPair)
                    m_pair[size_t(b * 256 + t)] = char16_t(c);
            }
        }
        iconv_close(cd);
        m_asciiAsIs = true;
        for (int b = 0; b < 0x80; ++b)
            m_asciiAsIs &= m_single[b] == char32_t(b);
    }

    // Walks `bytes` character by character; `put` gets each character's UTF-16 unit.
    template <typename Put>
    bool walk(QByteArrayView bytes, Put &put, ConsumedBytes *input) const
    {
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
        const qsizetype n = bytes.size();
        const qsizetype piece = input ? input->pieceSize() : n;
        qsizetype giveBackAt = piece;
        qsizetype i = 0;
        while (i < n) {
            if (input && i >= giveBackAt) {
                input->readUpTo(i);
                giveBackAt = i + piece;
            }
            // Mail is mostly ASCII, which the converter keeps as it is: at a character's start
            // eight such bytes are taken at once, up to the next hand-back.
            if (m_asciiAsIs) {
                const qsizetype end = input ? qMin(n, giveBackAt) : n;
                std::uint64_t word;
                while (end - i >= 8 && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080u) == 0)) {
                    put.ascii(p + i);
                    i += 8;
                }
                if (i == n)
                    break;
            }
            const unsigned char b = p[i];
            if (m_single[b] != kRefused) {
                put(char16_t(m_single[b]));
                ++i;
            } else if (char16_t c; m_lead[b] && i + 1 < n && (c = m_pair[size_t(b * 256 + p[i + 1])]) != kNoPair) {
                put(c);
                i += 2;
            } else {
                return false;
            }
        }
        if (input)
            input->readUpTo(n);
        return true;
    }

private:
    static constexpr char32_t kRefused = 0xFFFFFFFF;
    // A noncharacter, which no pair converts to.
    static constexpr char16_t kNoPair = 0xFFFF;
    static constexpr int kIncomplete = -2;

    // A character beyond the first plane would need two units: none of code page 932's is,
    // and one that were is left to the caller's other reading.
    static char32_t unitOf(char32_t c) { return c < 0x10000 ? c : kRefused; }

    // The bytes the converter takes of `in` as one character (into `c`), kIncomplete when it
    // wants more, -1 when it refuses them.
    static int convertOne(iconv_t cd, const char *in, size_t size, char32_t &c)
    {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char32_t out[4];
        char *src = const_cast<char *>(in);
        size_t inLeft = size;
        char *dst = reinterpret_cast<char *>(out);
        size_t outLeft = sizeof out;
        if (iconv(cd, &src, &inLeft, &dst, &outLeft) == size_t(-1))
            return errno == EINVAL ? kIncomplete : -1;
        if (dst != reinterpret_cast<char *>(out + 1))
            return -1; // not exactly one character
        c = out[0];
        return int(size - inLeft);
    }

    std::array<char32_t, 256> m_single{};
    std::array<bool, 256> m_lead{};
    std::vector<char16_t> m_pair;
    bool m_asciiAsIs = false;
};

const Cp932Table &table()
{
    static const Cp932Table t;
    return t;
}

struct Count {
    void operator()(char16_t) {}
    void ascii(const unsigned char *) {}
};

struct Write {
    char16_t *dst;
    void operator()(char16_t c) { *dst++ = c; }
    void ascii(const unsigned char *from)
    {
        for (int k = 0; k < 8; ++k)
            dst[k] = from[k];
        dst += 8;
    }
};

} // namespace

bool cp932Converts(QByteArrayView bytes)
{
    Count count;
    return table().walk(bytes, count, nullptr);
}

std::optional<QString> cp932ToText(QByteArrayView bytes, ConsumedBytes *input)
{
    // At most one unit per byte.
    QString out(bytes.size(), Qt::Uninitialized);
    Write write{reinterpret_cast<char16_t *>(out.data())};
    if (!table().walk(bytes, write, input))
        return std::nullopt;
    out.truncate(write.dst - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

} // namespace decode
