#!/usr/bin/env python3
"""Writes the end-to-end test's mailbox: Japanese mail the way Japanese mail programs send it
(ISO-2022-JP headers as RFC 2047 B words, ISO-2022-JP bodies) and junk that the default filter
rules catch. One file per message, CR LF line ends, in server order: 1.eml, 2.eml, ...

With the second argument "todays": the mail of today's programs instead (UTF-8 words in B and
Q, Shift_JIS words, base64 and quoted-printable bodies), English junk with encoded words, and
a subject in a charset no one knows."""

import sys
from email import charset as email_charset
from email.header import Header
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText
from email.policy import compat32
from email.utils import formataddr, formatdate

JIS = "iso-2022-jp"


def address(name, addr):
    if all(ord(c) < 128 for c in name):
        return formataddr((name, addr))
    return "%s <%s>" % (Header(name, JIS).encode(), addr)


def subject(text):
    return text if all(ord(c) < 128 for c in text) else Header(text, JIS)


def text_mail(sender, addr, subj, body, charset=JIS):
    msg = MIMEText(body, "plain", charset)
    msg["From"] = address(sender, addr)
    msg["To"] = "taro@example.jp"
    msg["Subject"] = subject(subj)
    msg["Date"] = formatdate(1178932800 + len(subj), localtime=False)
    return msg


def with_attachment(sender, addr, subj, body, name, data):
    msg = MIMEMultipart()
    msg["From"] = address(sender, addr)
    msg["To"] = "taro@example.jp"
    msg["Subject"] = subject(subj)
    msg["Date"] = formatdate(1178932800, localtime=False)
    msg.attach(MIMEText(body, "plain", "us-ascii"))
    part = MIMEApplication(data, Name=name)
    part["Content-Disposition"] = 'attachment; filename="%s"' % name
    msg.attach(part)
    return msg


MAILBOX = [
    # good mail: Japanese sender and subject
    text_mail("山田 太郎", "yamada@example.jp", "会議の資料について", "明日の会議の資料を送ります。\nよろしくお願いします。\n"),
    # junk: no Japanese in sender or subject (first default rule)
    text_mail("Lucky Winner", "promo@spam.example", "You have won a prize", "Click here now\n", "us-ascii"),
    # good mail: Japanese subject only
    text_mail("Hanako Sato", "hanako@example.jp", "明日のランチ", "十二時に駅前で。\n"),
    # junk: the subject holds 未承認 (second default rule)
    text_mail("広告センター", "ad@spam.example", "未承認広告※春のセール", "お得な情報です。\n"),
    # junk: ASCII subject with an attachment (third default rule; the sender holds Japanese)
    with_attachment("経理部", "billing@spam.example", "Invoice 2007", "See attached.\n", "invoice.zip", b"PK\x03\x04junk"),
]


def todays_mail(sender, subj, body, charset, body_encoding):
    cs = email_charset.Charset(charset)
    cs.output_charset = cs.input_charset
    cs.output_codec = cs.input_codec
    cs.body_encoding = body_encoding
    msg = MIMEText("", "plain")
    del msg["Content-Type"]
    del msg["Content-Transfer-Encoding"]
    msg.set_payload(body, cs)
    msg["From"] = sender
    msg["To"] = "taro@example.jp"
    msg["Subject"] = subj
    msg["Date"] = formatdate(1178932800, localtime=False)
    return msg


def words(text, charset, q=False):
    cs = email_charset.Charset(charset)
    cs.output_charset = cs.input_charset
    cs.output_codec = cs.input_codec
    cs.header_encoding = email_charset.QP if q else email_charset.BASE64
    return Header(text, cs).encode()


TODAYS_MAILBOX = [
    # good: UTF-8 B words in sender and subject, base64 body
    todays_mail("%s <tanaka@example.jp>" % words("田中 一郎", "utf-8"), words("来週の打ち合わせ", "utf-8"),
                "来週の打ち合わせは水曜日です。\n", "utf-8", email_charset.BASE64),
    # junk: plain English
    todays_mail("Deals <deals@spam.example>", "Huge discount today", "Buy now\n", "us-ascii", None),
    # good: an English sender, a Q-encoded UTF-8 subject
    todays_mail("Bob Smith <bob@example.com>", words("請求書の件", "utf-8", q=True),
                "請求書を確認しました。\n", "utf-8", email_charset.QP),
    # good: Shift_JIS words, quoted-printable Shift_JIS body
    todays_mail("shop@example.com", words("ご注文ありがとうございます", "shift_jis"),
                "ご注文を承りました。\n", "shift_jis", email_charset.QP),
    # junk: English in encoded words, which the log shows decoded
    todays_mail("%s <win@spam.example>" % words("Prize Team", "utf-8", q=True), words("You won", "utf-8"),
                "Claim it\n", "us-ascii", None),
    # kept: a subject no one can read may be Japanese
    todays_mail("info@example.net", "=?x-unknown-charset?B?k/qWe4zq?=", "?\n", "us-ascii", None),
]


def main():
    out = sys.argv[1]
    mailbox = TODAYS_MAILBOX if sys.argv[2:] == ["todays"] else MAILBOX
    for number, msg in enumerate(mailbox, 1):
        raw = msg.as_bytes(policy=compat32.clone(linesep="\r\n"))
        with open("%s/%d.eml" % (out, number), "wb") as f:
            f.write(raw)


if __name__ == "__main__":
    main()
