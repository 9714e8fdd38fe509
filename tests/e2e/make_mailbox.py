#!/usr/bin/env python3
"""Writes the end-to-end test's mailbox: Japanese mail the way Japanese mail programs send it
(ISO-2022-JP headers as RFC 2047 B words, ISO-2022-JP bodies) and junk that the default filter
rules catch. One file per message, CR LF line ends, in server order: 1.eml, 2.eml, ..."""

import sys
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


def main():
    out = sys.argv[1]
    for number, msg in enumerate(MAILBOX, 1):
        raw = msg.as_bytes(policy=compat32.clone(linesep="\r\n"))
        with open("%s/%d.eml" % (out, number), "wb") as f:
            f.write(raw)


if __name__ == "__main__":
    main()
