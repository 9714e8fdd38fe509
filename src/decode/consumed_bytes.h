#pragma once
// Bytes that one conversion reads once, front to back, and gives up as it goes: the memory
// behind the read position goes back to the system piece by piece, so a large body's bytes
// and its text are never both held whole.

#include <QByteArray>
#include <QByteArrayView>

namespace decode {

class ConsumedBytes {
public:
    // The conversions read about this much between two hand-backs.
    static constexpr qsizetype kPiece = qsizetype(256) * 1024;

    // Takes `bytes`; the input is bytes[from, to). Bytes shared with another holder are only
    // read, never given back. Pieces smaller than kPiece are for tests: they meet more cuts.
    ConsumedBytes(QByteArray &&bytes, qsizetype from, qsizetype to, qsizetype pieceSize = kPiece);
    explicit ConsumedBytes(QByteArray &&bytes, qsizetype pieceSize = kPiece)
        : ConsumedBytes(std::move(bytes), 0, -1, pieceSize)
    {
    }
    ConsumedBytes(const ConsumedBytes &) = delete;
    ConsumedBytes &operator=(const ConsumedBytes &) = delete;

    QByteArrayView view() const { return m_view; }
    // False for bytes shared with another holder: reading them gives nothing back.
    bool givesBack() const { return m_owned; }
    qsizetype pieceSize() const { return m_pieceSize; }
    // Everything before `offset` (in view()) has been read and is never read again.
    void readUpTo(qsizetype offset);
    // All of it has been read: the bytes are gone.
    void readAll();

private:
    static constexpr qsizetype kReleaseStep = qsizetype(64) * 1024;

    QByteArray m_bytes;
    QByteArrayView m_view;
    qsizetype m_released = 0; // the memory of view() before this offset went back
    qsizetype m_pieceSize;
    bool m_owned = false;
};

} // namespace decode
