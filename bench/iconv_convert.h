#pragma once
// Writes benchmark inputs in other charsets with iconv, the way a sender's mail program would,
// and reads them back with iconv alone: the floor the decoders are measured against.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

// A newsletter-like body in `charset` (an iconv name): Japanese lines, mixed lines and ASCII
// lines, cut at a line end just below `size` bytes.
inline QByteArray newsletterBody(const char *charset, qsizetype size)
{
    const QByteArray lines[] = {
        "いつもご利用いただき誠にありがとうございます。本日のお知らせをお届けします。\r\n",
        "新商品のご案内 2024年版 カタログ No.12 を公開しました（詳細は下記）。\r\n",
        "https://example.jp/news/2024/05/12/index.html\r\n",
        "■ 会員様限定セール：全品２０％オフ、送料無料キャンペーン実施中！\r\n",
        "\r\n",
    };
    QByteArray body;
    for (int i = 0; body.size() < size; ++i)
        body += convert(charset, "UTF-8", lines[i % 5]);
    return body.left(body.lastIndexOf("\r\n", size - 2) + 2);
}

// `in` to text with an open converter to UTF-16LE, nothing else done.
inline QString iconvToText(iconv_t cd, QByteArrayView in)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QString out(in.size() + 8, Qt::Uninitialized);
    char *src = const_cast<char *>(in.data());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size()) * 2;
    iconv(cd, &src, &inLeft, &dst, &outLeft);
    iconv(cd, nullptr, nullptr, &dst, &outLeft);
    out.truncate((dst - reinterpret_cast<char *>(out.data())) / 2);
    return out;
}
