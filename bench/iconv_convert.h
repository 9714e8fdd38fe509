#pragma once
// Writes benchmark inputs in other charsets with iconv, the way a sender's mail program would.

#include <QByteArray>

#include <iconv.h>

inline QByteArray convert(const char *to, const char *from, const QByteArray &in)
{
    iconv_t cd = iconv_open(to, from);
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    char *src = const_cast<char *>(in.constData());
    char *dst = out.data();
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size());
    iconv(cd, &src, &inLeft, &dst, &outLeft);
    iconv(cd, nullptr, nullptr, &dst, &outLeft);
    iconv_close(cd);
    out.truncate(dst - out.data());
    return out;
}
