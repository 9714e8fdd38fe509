#include "decode/raw_japanese.h"

#include "decode/carrier_emoji.h"

namespace decode {
namespace {

// Weights of the characters a reading should rarely need: the heavier, the likelier that
// the bytes were written in the other encoding.
constexpr int kHalfWidthKana = 1;
constexpr int kVendor = 2;      // NEC row 13, NEC-selected and IBM kanji
constexpr int kUserDefined = 4; // user-defined codes that are no carrier's emoji
constexpr int kJisX0212 = 8;
constexpr int kUnassigned = 32;

// EUC-JP states: the bytes still owed.
enum : int { kEucNone = 0, kEucSecond = 1, kEucKana = 2, kEucX0212First = 3, kEucX0212Second = 4 };

int eucPairRarity(unsigned char lead)
{
    const int row = lead - 0xA0;
    if (row == 13)
        return kVendor;
    if (row >= 9 && row <= 15)
        return kUnassigned;
    if (row >= 85)
        return kVendor; // user-defined rows and the IBM kanji of eucJP-ms
    return 0;
}

int cp932PairRarity(unsigned char lead, unsigned char trail)
{
    if (lead == 0x87 || (lead >= 0xED && lead <= 0xEE) || lead >= 0xFA)
        return kVendor;
    if ((lead >= 0x85 && lead <= 0x86) || (lead >= 0xEB && lead <= 0xEC) || lead == 0xEF)
        return kUnassigned;
    if (lead >= 0xF0 && lead <= 0xF9)
        return carrierEmoji(lead * 256 + trail, Carrier::Unnamed).isEmpty() ? kUserDefined : 0;
    return 0;
}

bool inRange(unsigned char b, unsigned char low, unsigned char high)
{
    return b >= low && b <= high;
}

} // namespace

void RawJapaneseGuess::readEuc(unsigned char b)
{
    Reading &r = m_euc;
    switch (r.state) {
    case kEucNone:
        if (b < 0x80)
            return;
        if (b == 0x8E)
            r.state = kEucKana;
        else if (b == 0x8F)
            r.state = kEucX0212First;
        else if (inRange(b, 0xA1, 0xFE)) {
            r.state = kEucSecond;
            r.lead = b;
        } else
            r.fits = false;
        return;
    case kEucSecond:
        r.fits = inRange(b, 0xA1, 0xFE);
        r.rarity += eucPairRarity(r.lead);
        break;
    case kEucKana:
        r.fits = inRange(b, 0xA1, 0xDF);
        r.rarity += kHalfWidthKana;
        break;
    case kEucX0212First:
        r.fits = inRange(b, 0xA1, 0xFE);
        r.state = kEucX0212Second;
        return;
    case kEucX0212Second:
        r.fits = inRange(b, 0xA1, 0xFE);
        r.rarity += kJisX0212;
        break;
    }
    r.state = kEucNone;
}

void RawJapaneseGuess::readCp932(unsigned char b)
{
    Reading &r = m_cp932;
    if (r.state == 0) {
        if (b < 0x80)
            return;
        if (inRange(b, 0xA1, 0xDF)) {
            r.rarity += kHalfWidthKana;
        } else if (inRange(b, 0x81, 0x9F) || inRange(b, 0xE0, 0xFC)) {
            r.state = 1;
            r.lead = b;
        } else {
            r.fits = false;
        }
        return;
    }
    r.fits = inRange(b, 0x40, 0x7E) || inRange(b, 0x80, 0xFC);
    r.rarity += cp932PairRarity(r.lead, b);
    r.state = 0;
}

void RawJapaneseGuess::feed(QByteArrayView bytes)
{
    // Once one reading is out the answer is the other, whatever follows: the converter that
    // reads the text checks the rest (and refused EUC-JP is read as code page 932).
    for (const char c : bytes) {
        if (!m_euc.fits || !m_cp932.fits)
            return;
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 && m_euc.state == kEucNone && m_cp932.state == 0)
            continue;
        readEuc(b);
        readCp932(b);
    }
}

RawJapanese RawJapaneseGuess::result() const
{
    if (!m_euc.fits)
        return RawJapanese::CodePage932;
    if (!m_cp932.fits)
        return RawJapanese::EucJp;
    // Both read to the end; a character cut off by the end does not fit.
    const bool euc = m_euc.state == kEucNone;
    const bool cp932 = m_cp932.state == 0;
    return euc && (!cp932 || m_euc.rarity < m_cp932.rarity) ? RawJapanese::EucJp : RawJapanese::CodePage932;
}

RawJapanese guessRawJapanese(QByteArrayView bytes)
{
    RawJapaneseGuess guess;
    guess.feed(bytes);
    return guess.result();
}

} // namespace decode
