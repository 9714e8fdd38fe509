"""Header values as old Japanese systems and mobile phones send them, for make_mime_fixtures.py:
blanks after the colon (folded and not), raw 8-bit text in EUC-JP, UTF-8, code page 932 and
ISO-2022-JP, and the carriers' emoji in Shift_JIS and ISO-2022-JP. Each expected text is what
Python's codecs read from the bytes, with each carrier emoji as Unicode's EmojiSources.txt
maps it, under the rule the checker documents:

- Shift_JIS: the table of the carrier that the label names, else the one that the sender's
  address names, else docomo's, au's, then SoftBank's, the first that has the code;
  SoftBank's 0xFBxx (IBM kanji in code page 932) only when SoftBank is named.
- ISO-2022-JP: au writes its emoji as JIS rows 0x75-0x7B. Rows 0x75-0x78 hold nothing else
  and are au's emoji; rows 0x79-0x7B are the NEC-selected IBM kanji of Microsoft's and the
  browsers' ISO-2022-JP unless the sender is au's or the same text holds an emoji of rows
  0x75-0x78. The label ISO-2022-JP-MS always means the kanji, and so does docomo's or
  SoftBank's mail (Unicode's table has no JIS codes of theirs); a pair code page 932 leaves
  unassigned shows as "?"."""

import base64
from email.header import Header
from email.utils import formataddr

CRLF = "\r\n"
ESC = "\x1b"
SENDER = "sender@example.jp"
AU_SENDER = "taro@ezweb.ne.jp"
DOCOMO_SENDER = "hanako@docomo.ne.jp"
SOFTBANK_SENDER = "jiro@i.softbank.jp"


def read_emoji_sources(path):
    tables = ({}, {}, {})  # docomo, au, SoftBank: Shift_JIS code -> text
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            text = "".join(chr(int(cp, 16)) for cp in fields[0].split())
            for table, code in zip(tables, fields[1:4]):
                if code:
                    table[int(code, 16)] = text
    return tables


def latin1(data: bytes) -> str:
    return data.decode("latin-1")


def japanese(text, emoji_code_points):
    """What the rules count as Japanese: two bytes in code page 932, or a carrier's emoji
    (above the letter-like symbols, or the keycap)."""
    for ch in text:
        try:
            if len(ch.encode("cp932")) == 2:
                return True
        except UnicodeEncodeError:
            pass
        cp = ord(ch)
        if cp in emoji_code_points and (cp >= 0x2190 or cp == 0x20E3):
            return True
    return False


def sjis_to_jis(code):
    """The standard Shift_JIS to JIS X 0208 arithmetic, as two characters."""
    s1, s2 = code >> 8, code & 0xFF
    c = s1 - 0x81 if s1 <= 0x9F else s1 - 0xC1
    b = s2 - 63 if s2 <= 0x7E else s2 - 64
    row, cell = (2 * c + 2, b - 94) if b > 94 else (2 * c + 1, b)
    return chr(row + 32) + chr(cell + 32)


def au_jis(code):
    """au's ISO-2022-JP mail writes its phones' 0xF6, 0xF7, 0xF3, 0xF4 as 0xEB-0xEE."""
    mail_lead = {0xF6: 0xEB, 0xF7: 0xEC, 0xF3: 0xED, 0xF4: 0xEE}[code >> 8]
    return sjis_to_jis(mail_lead * 256 + (code & 0xFF))


def jis_run(pairs):
    return ESC + "$B" + pairs + ESC + "(B"


def top(subject_field, from_field="From: " + SENDER):
    return "+OK" + CRLF + from_field + CRLF + "To: user@example.jp" + CRLF + subject_field + CRLF + CRLF + \
        "body" + CRLF + "." + CRLF


def word(charset, data: bytes):
    return f"=?{charset}?B?{base64.b64encode(data).decode('ascii')}?="


def raw_header_cases(emoji_sources):
    docomo, au, softbank = read_emoji_sources(emoji_sources)
    emoji_code_points = {ord(c) for t in (docomo, au, softbank) for s in t.values() for c in s}
    cases = []

    def add(what, subject_field, subject, from_field="From: " + SENDER, sender=SENDER):
        cases.append({"what": what, "top": top(subject_field, from_field), "subject": subject, "from": sender,
                      "japanese": japanese(subject, emoji_code_points)})

    def first_emoji(code, *tables):
        for t in tables:
            if code in t:
                return t[code]
        raise AssertionError(hex(code))

    # Blanks after the colon.
    spam = "未承認広告※今だけ半額"
    spam_word = Header(spam, "iso-2022-jp").encode(linesep=CRLF)
    add("folded subject, the word on the next line", "Subject:" + CRLF + " " + spam_word, spam)
    add("folded after a blank, TAB on the next line", "Subject: " + CRLF + "\t" + spam_word, spam)
    add("two blanks after the colon", "Subject:  " + spam_word, spam)
    add("TAB after the colon, raw UTF-8", "Subject:\t" + latin1("件名です".encode("utf-8")), "件名です")
    add("folded raw text on the next line", "Subject:" + CRLF + " Hello" + CRLF + " World", "Hello World")
    add("folded sender on the next line", "Subject: s",
        "s", from_field="From:" + CRLF + " " + formataddr(("山田太郎", "taro@example.jp"), charset="iso-2022-jp"),
        sender="山田太郎 <taro@example.jp>")

    # Raw 8-bit text.
    for text in ["テスト", "会議の議事録：来週の予定について", "Re: 見積書の件（ご確認ください）"]:
        add(f"raw EUC-JP {text}", "Subject: " + latin1(text.encode("euc_jp")), text)
    add("raw EUC-JP sender", "Subject: s", "s",
        from_field="From: " + latin1("山田太郎".encode("euc_jp")) + " <taro@example.jp>",
        sender="山田太郎 <taro@example.jp>")
    add("raw EUC-JP half-width katakana", "Subject: " + latin1("ｾｰﾙのお知らせ".encode("euc_jp")), "ｾｰﾙのお知らせ")
    add("raw UTF-8", "Subject: " + latin1("日本語の件名です".encode("utf-8")), "日本語の件名です")
    add("symbols Western text shares with the carriers are no Japanese",
        "Subject: " + latin1("Sale™ ©2024 ‼".encode("utf-8")), "Sale™ ©2024 ‼")
    for text in ["お知らせ①", "ﾃｽﾄ 漢字", "髙橋さんへ"]:
        add(f"raw code page 932 {text}", "Subject: " + latin1(text.encode("cp932")), text)
    add("raw ISO-2022-JP", "Subject: " + latin1("テストです".encode("iso2022_jp")), "テストです")
    add("raw EUC-JP beside an encoded word", "Subject: " + word("UTF-8", "前".encode("utf-8")) + " " +
        latin1("後半".encode("euc_jp")), "前 後半")

    # Carrier emoji in Shift_JIS.
    def sjis(code):
        return bytes([code >> 8, code & 0xFF])

    sun = 0xF89F
    add("docomo emoji in raw Shift_JIS", "Subject: " + latin1("晴れ".encode("cp932") + sjis(sun)),
        "晴れ" + docomo[sun])
    add("emoji alone counts as Japanese", "Subject: " + latin1(sjis(sun)), docomo[sun])
    au_only = next(c for c in sorted(au) if c >> 8 == 0xF6 and c not in softbank)
    add("au emoji in a Shift_JIS word", "Subject: " + word("Shift_JIS", "絵文字".encode("cp932") + sjis(au_only)),
        "絵文字" + au[au_only])
    shared_au = next(c for c in sorted(au) if c in softbank)
    add("a code au and SoftBank share reads as au's", "Subject: " + word("Shift_JIS", sjis(shared_au)),
        first_emoji(shared_au, docomo, au, softbank))
    add("the label names SoftBank", "Subject: " + word("x-sjis-softbank", sjis(shared_au)), softbank[shared_au])
    add("the sender is SoftBank's", "Subject: " + word("Shift_JIS", sjis(shared_au)), softbank[shared_au],
        from_field="From: " + SOFTBANK_SENDER, sender=SOFTBANK_SENDER)
    shared_docomo = next(c for c in sorted(docomo) if c in softbank)
    add("a code docomo and SoftBank share reads as docomo's", "Subject: " + latin1(sjis(shared_docomo)),
        docomo[shared_docomo])
    softbank_only = next(c for c in sorted(softbank) if c >> 8 == 0xF9 and c not in docomo)
    add("a code only SoftBank has", "Subject: " + latin1(sjis(softbank_only)), softbank[softbank_only])
    softbank_fb = next(c for c in sorted(softbank) if c >> 8 == 0xFB)
    add("0xFBxx is an IBM kanji unless SoftBank is named", "Subject: " + word("Shift_JIS", sjis(softbank_fb)),
        sjis(softbank_fb).decode("cp932"))
    add("0xFBxx under a SoftBank label", "Subject: " + word("x-sjis-softbank", sjis(softbank_fb)),
        softbank[softbank_fb])
    add("a user-defined code no carrier has", "Subject: " + latin1(sjis(0xF040)), sjis(0xF040).decode("cp932"))

    # Carrier emoji in ISO-2022-JP.
    def au_code(lead, **kw):
        return next(c for c in sorted(au) if c >> 8 == lead and len(au[c].encode("utf-16-le")) <= kw.get("units", 8))

    for lead in (0xF6, 0xF7):
        code = au_code(lead)
        add(f"au emoji in raw ISO-2022-JP (row {ord(au_jis(code)[0]):#x})",
            "Subject: " + latin1("件名".encode("iso2022_jp")) + jis_run(au_jis(code)), "件名" + au[code])
    flag = next(c for c in sorted(au) if c >> 8 in (0xF6, 0xF7) and len(au[c]) == 2 and ord(au[c][0]) >= 0x1F1E6)
    add("au flag in an ISO-2022-JP word", "Subject: " + word("ISO-2022-JP", (jis_run(au_jis(flag))).encode("latin-1")),
        au[flag])
    kanji_code = ("坥".encode("cp932")[0] - 0xED + 0xF3) * 256 + "坥".encode("cp932")[1]
    assert kanji_code in au
    kanji_pair = au_jis(kanji_code)
    add("rows 0x79-0x7B are kanji by default", "Subject: " + jis_run(kanji_pair), "坥")
    add("rows 0x79-0x7B are au's emoji from an au sender", "Subject: " + jis_run(kanji_pair), au[kanji_code],
        from_field="From: " + AU_SENDER, sender=AU_SENDER)
    add("rows 0x79-0x7B are au's emoji before an emoji of rows 0x75-0x78",
        "Subject: " + jis_run(kanji_pair) + " " + jis_run(au_jis(au_only)), au[kanji_code] + " " + au[au_only])
    add("rows 0x79-0x7B are au's emoji after an emoji of rows 0x75-0x78",
        "Subject: " + jis_run(au_jis(au_only) + kanji_pair), au[au_only] + au[kanji_code])
    add("Microsoft's NEC-selected kanji in a name stay kanji", "Subject: " + latin1("山﨑です".encode("cp932")),
        "山﨑です")
    add("the same kanji in ISO-2022-JP", "Subject: " + jis_run(sjis_to_jis(int.from_bytes("﨑".encode("cp932"), "big"))),
        "﨑")
    add("au's table is not applied to SoftBank's JIS rows", "Subject: " + jis_run(au_jis(au_only)), "?",
        from_field="From: " + SOFTBANK_SENDER, sender=SOFTBANK_SENDER)
    add("a label that names au", "Subject: " + word("x-iso-2022-jp-kddi", jis_run(kanji_pair).encode("latin-1")),
        au[kanji_code])
    add("ISO-2022-JP-MS keeps the kanji", "Subject: " + word("ISO-2022-JP-MS", jis_run(kanji_pair).encode("latin-1")),
        "坥", from_field="From: " + AU_SENDER, sender=AU_SENDER)
    return cases


def emoji_body_cases(emoji_sources):
    """RETR responses; a body taken as it is keeps the terminating line, as the viewer has
    always shown it."""
    docomo, au, softbank = read_emoji_sources(emoji_sources)
    cases = []
    sun = 0xF89F
    body = "晴れ".encode("cp932") + bytes([sun >> 8, sun & 0xFF]) + b"\r\n"
    cases.append({"what": "Shift_JIS body with a docomo emoji",
                  "retr": latin1(b"+OK\r\nFrom: " + SENDER.encode() + b"\r\nSubject: s\r\n"
                                 b"Content-Type: text/plain; charset=Shift_JIS\r\n\r\n" + body + b".\r\n"),
                  "body": "晴れ" + docomo[sun] + CRLF + "." + CRLF})
    code = next(c for c in sorted(au) if c >> 8 == 0xF6)
    jis = latin1("本文".encode("iso2022_jp")).encode("latin-1") + jis_run(au_jis(code)).encode("latin-1")
    cases.append({"what": "ISO-2022-JP body with an au emoji",
                  "retr": latin1(b"+OK\r\nFrom: " + SENDER.encode() + b"\r\nSubject: s\r\n"
                                 b"Content-Type: text/plain; charset=ISO-2022-JP\r\n\r\n" + jis + b"\r\n.\r\n"),
                  "body": "本文" + au[code] + CRLF + "." + CRLF})
    return cases
