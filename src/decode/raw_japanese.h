#pragma once
// Raw 8-bit Japanese that names no charset and is not UTF-8 (old Japanese systems still send
// headers so): EUC-JP or code page 932, by which one the bytes fit, as nkf guesses. Both
// readings are followed byte by byte; one that meets a sequence its encoding does not have
// is out and the other is the answer (the converter then reads the rest, and EUC-JP that it
// refuses is read as code page 932). Of two that fit to the end, the one with fewer rare
// characters wins (half-width katakana, vendor and user-defined codes, JIS X 0212,
// unassigned rows); a tie goes to code page 932, the system's own.

#include <QByteArrayView>

namespace decode {

enum class RawJapanese { CodePage932, EucJp };

class RawJapaneseGuess {
public:
    // The bytes in order, in as many pieces as the caller likes: a character cut between two
    // pieces is read whole.
    void feed(QByteArrayView bytes);
    RawJapanese result() const;

private:
    struct Reading {
        bool fits = true;
        int state = 0;         // bytes still owed by the character begun
        unsigned char lead = 0;
        long long rarity = 0;  // the sum of the rare characters' weights
    };
    void readEuc(unsigned char b);
    void readCp932(unsigned char b);

    Reading m_euc;
    Reading m_cp932;
};

RawJapanese guessRawJapanese(QByteArrayView bytes);

} // namespace decode
