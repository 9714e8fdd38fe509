#pragma once
// Raw mail for the POP3 tests: CR LF line ends, Japanese headers as RFC 2047 words in
// ISO-2022-JP (encoded by glibc's iconv, not by our decoder's counterpart).

#include <QByteArray>
#include <QString>

namespace testsupport {

QByteArray toIso2022jp(const QString &text);
// "=?ISO-2022-JP?B?" + Base64 of the ISO-2022-JP bytes + "?=".
QByteArray jisWord(const QString &text);

// A message with the given From and Subject header values (already in wire form), a Date and a
// Message-ID, and the body (lines joined with CR LF).
QByteArray rawMail(const QByteArray &from, const QByteArray &subject, const QByteArray &body);

// n plain messages "Subject: <prefix> <i>" with a few body lines each, i from 1.
QList<QByteArray> numberedMails(int n, const QByteArray &prefix = "Message");

} // namespace testsupport
