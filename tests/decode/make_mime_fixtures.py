#!/usr/bin/env python3
"""Writes fixtures of today's mail made by an encoder we did not write, Python's standard
email package: encoded senders and subjects in several charsets (B and Q, folded, adjacent
words, mixed with ASCII, lower-case names), bodies in transfer encodings and charsets, and
RFC 2231 attachment names; and (raw_header_cases.py) raw 8-bit header text and the mobile
carriers' emoji, whose expected texts come from Unicode's EmojiSources.txt (the second
argument).

Output: one JSON file. Byte strings (whole POP3 responses) are stored as text with one
character per byte (Latin-1). Each expected text is what Python itself decodes from the
bytes it wrote, except for the words that cannot be decoded (an unknown charset, bytes that
are not valid in their charset, a word that never closes): those stay as written.

The texts avoid the few characters whose Unicode mapping differs between Python's
Japanese codecs and code page 932 (wave dash, double vertical line, minus sign, cent,
pound, not sign)."""

import base64
import json
import quopri
import re
import sys
from email import charset as email_charset
from email import policy
from email._header_value_parser import get_unstructured
from email.header import Header
from email.headerregistry import HeaderRegistry
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText
from email.message import EmailMessage, Message
from email.utils import formataddr

from raw_header_cases import emoji_body_cases, raw_header_cases

CRLF = "\r\n"
COMPAT = policy.compat32.clone(linesep=CRLF)
MODERN = policy.default.clone(linesep=CRLF)
REGISTRY = HeaderRegistry()

CHARSETS = ["utf-8", "iso-2022-jp", "shift_jis", "euc-jp"]
SHORT = "日本語の件名です"
LONG = ("長い件名のテストです。これは複数の符号化語に分割されて折り返されるはずの件名になります。"
        "最後まで正しく読めることを確かめます。")
NAME = "山田太郎"


def latin1(data: bytes) -> str:
    return data.decode("latin-1")


def python_text(raw_value: str) -> str:
    """What Python decodes from a header value as it stands in the message."""
    unfolded = "".join(re.split(r"\r\n", raw_value))
    assert not get_unstructured(unfolded).all_defects, raw_value
    return str(REGISTRY("subject", unfolded))


def charset_of(name):
    """A charset whose words are written in that charset: Python would otherwise turn
    Shift_JIS and EUC-JP into ISO-2022-JP on output."""
    cs = email_charset.Charset(name)
    cs.output_charset = cs.input_charset
    cs.output_codec = cs.input_codec
    return cs


def encoded(text, charset, q=False, maxlinelen=76):
    cs = charset_of(charset)
    if q:
        cs.header_encoding = email_charset.QP
    return Header(text, cs, maxlinelen=maxlinelen, header_name="Subject").encode(linesep=CRLF)


def top(subject_value, from_value="sender@example.jp"):
    head = f"From: {from_value}{CRLF}To: user@example.jp{CRLF}Subject: {subject_value}{CRLF}"
    return "+OK" + CRLF + head + CRLF + "body" + CRLF + "." + CRLF


def header_cases():
    cases = []

    def add(what, subject_value, expected=None, sender=None, sender_expected=None, undecoded=False):
        cases.append({
            "what": what,
            "top": top(subject_value, sender or "sender@example.jp"),
            "subject": python_text(subject_value) if expected is None else expected,
            "from": sender_expected if sender_expected is not None else
            (python_text(sender) if sender else "sender@example.jp"),
            "subjectUndecoded": undecoded,
        })

    for cs in CHARSETS:
        add(f"{cs} B", encoded(SHORT, cs))
        add(f"{cs} Q", encoded(SHORT, cs, q=True))
        add(f"{cs} folded long subject", encoded(LONG, cs))
        # Python writes the names in lower case; other mailers write them in upper case.
        upper = re.sub(r"=\?([^?]+)\?([bq])\?", lambda m: f"=?{m[1].upper()}?{m[2].upper()}?",
                       encoded(SHORT, cs, q=True))
        assert upper != encoded(SHORT, cs, q=True)
        add(f"{cs} upper-case names", upper)
        add(f"{cs} mixed with ASCII", "Re: [ml:123] " + encoded("お知らせ", cs) + " (2)")
        sender = formataddr((NAME, "taro@example.jp"), charset=charset_of(cs))
        add(f"{cs} sender", "s", sender=sender, sender_expected=f"{NAME} <taro@example.jp>")
    add("adjacent words of two charsets", encoded("前半", "utf-8") + " " + encoded("後半", "shift_jis"))
    add("adjacent words on folded lines", encoded("一行目", "utf-8") + CRLF + "\t" + encoded("二行目", "euc-jp"))
    add("white space between a word and text is kept", "A " + encoded("中", "utf-8") + "  B")
    add("Latin-1 Q", encoded("Café crème", "iso-8859-1", q=True))
    add("ASCII folded at a space", "Hello" + CRLF + " World")

    # Words that cannot be decoded stay as written. Python makes replacement characters of
    # them; the assertion shows that the words really are undecodable.
    for what, word in [("unknown charset", "=?x-no-such-charset?B?5pel5pys6Kqe?="),
                       ("bytes invalid in the charset", "=?utf-8?B?gIDml6U=?="),
                       ("unknown encoding letter", "=?utf-8?X?abc?=")]:
        assert get_unstructured(word + " tail").all_defects or str(REGISTRY("subject", word)) == word, what
        add(what, word + " tail", expected=word + " tail", undecoded=True)
    add("a word that never closes", "=?utf-8?B?5pel5pys", expected="=?utf-8?B?5pel5pys", undecoded=True)
    return cases


def retr(msg, pol=COMPAT):
    raw = msg.as_bytes(policy=pol)
    if not raw.endswith(b"\r\n"):
        raw += b"\r\n"
    lines = raw.split(b"\r\n")
    raw = b"\r\n".join(b"." + l if l.startswith(b".") else l for l in lines)
    return latin1(b"+OK\r\n" + raw + b".\r\n")


BODY = "山田です。\nお疲れ様です。\n.で始まる行\n来週の会議は火曜日です。\n"


def body_cases():
    cases = []

    def add(what, msg, body, names="", pol=COMPAT):
        msg["Subject"] = "s"
        msg["From"] = "a@example.jp"
        cases.append({"what": what, "retr": retr(msg, pol), "body": body, "attachNames": names})

    add("base64 UTF-8", MIMEText(BODY, "plain", "utf-8"), BODY)

    qp = Message()
    qp["Content-Type"] = 'text/plain; charset="Shift_JIS"'
    qp["Content-Transfer-Encoding"] = "quoted-printable"
    qp.set_payload(quopri.encodestring(BODY.encode("shift_jis")).decode("ascii"))
    add("quoted-printable Shift_JIS", qp, BODY)

    euc = Message()
    euc["Content-Type"] = 'text/plain; charset="EUC-JP"'
    euc["Content-Transfer-Encoding"] = "base64"
    euc.set_payload(base64.encodebytes(BODY.encode("euc_jp")).decode("ascii"))
    add("base64 EUC-JP", euc, BODY)

    add("ISO-2022-JP 7bit", MIMEText(BODY, "plain", "iso-2022-jp"),
        BODY.replace("\n", CRLF).replace(CRLF + ".", CRLF + "..") + "." + CRLF)

    alt = MIMEMultipart("alternative")
    alt.attach(MIMEText(BODY, "plain", "utf-8"))
    alt.attach(MIMEText("<p>" + BODY + "</p>", "html", "utf-8"))
    add("multipart/alternative, plain text preferred", alt, BODY)

    html_first = MIMEMultipart("alternative")
    html_first.attach(MIMEText("<p>HTML</p>", "html", "utf-8"))
    html_first.attach(MIMEText(BODY, "plain", "utf-8"))
    add("plain text preferred even after the HTML", html_first, BODY)

    html = ("<html><head><title>t</title><style>p {color: red}</style></head><body>"
            "<p>こんにちは&amp;さようなら</p><p>二行目&nbsp;&#x3042;&#12354;<br>三行目</p>"
            "<script>var a = '<p>no</p>';</script></body></html>")
    add("HTML only", MIMEText(html, "html", "utf-8"),
        "こんにちは&さようなら\r\n\r\n二行目 ああ\r\n三行目")

    mixed = MIMEMultipart()
    inner = MIMEMultipart("alternative")
    inner.attach(MIMEText(BODY, "plain", "utf-8"))
    inner.attach(MIMEText("<b>x</b>", "html", "utf-8"))
    mixed.attach(inner)
    pdf = MIMEApplication(b"%PDF-1.4\n" * 50, "pdf")
    pdf.add_header("Content-Disposition", "attachment", filename=("utf-8", "", "見積書.pdf"))
    mixed.attach(pdf)
    add("nested alternative and an RFC 2231 name", mixed, BODY, '"見積書.pdf" ')

    modern = EmailMessage(policy=MODERN)
    modern.set_content(BODY)
    long_name = "とても長い添付ファイルの名前がここに続きますのでパラメータが分割されるはずです.pdf"
    modern.add_attachment(b"data" * 100, maintype="application", subtype="pdf", filename=long_name)
    modern.add_attachment(b"second", maintype="text", subtype="plain", filename="メモ.txt")
    add("RFC 2231 continuations", modern, BODY, f'"{long_name}" "メモ.txt" ', MODERN)

    reordered = MIMEMultipart()
    reordered.attach(MIMEText(BODY, "plain", "utf-8"))
    part = MIMEApplication(b"zip" * 10, "zip")
    part.add_header("Content-Disposition", "attachment",
                    filename=Header("資料一式.zip", "iso-2022-jp").encode())
    # Content-Disposition first, Content-Type last: a part is a part whatever the order.
    ctype = part["Content-Type"]
    del part["Content-Type"]
    del part["MIME-Version"]
    part["Content-Type"] = ctype
    reordered.attach(part)
    add("encoded-word name in a part whose header lines come in another order", reordered, BODY,
        '"資料一式.zip" ')
    return cases


def main():
    # Raw header text and the carriers' emoji, read with Unicode's EmojiSources.txt.
    emoji_sources = sys.argv[2]
    out = {"headers": header_cases(), "bodies": body_cases(),
           "rawHeaders": raw_header_cases(emoji_sources), "emojiBodies": emoji_body_cases(emoji_sources)}
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=True, indent=1)


if __name__ == "__main__":
    main()
