#!/usr/bin/env python3
"""Writes ISO-2022-JP fixtures made by encoders we did not write: Python's standard email
package (encoded words, whole messages as POP3 TOP and RETR responses) and iconv (bodies).

Output: one JSON file. Byte strings are stored as text with one character per byte
(Latin-1), the form in which the checker holds what the server sent.

The texts stay inside JIS X 0208 and avoid the few rows where Python's ISO-2022-JP table
and code page 932 name different Unicode characters (wave dash, double vertical line,
minus sign, cent, pound, not sign)."""

import json
import subprocess
import sys
from email import policy
from email.header import Header
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText
from email.utils import formataddr

CRLF_POLICY = policy.compat32.clone(linesep="\r\n")

WORDS = [
    "テスト",
    "こんにちは、世界",
    "【重要】ご注文の確認（注文番号１２３４５）",
    "未承認広告※今だけ半額キャンペーン実施中！お見逃しなく。詳しくは本文をご覧ください。",
    "会議の議事録 2024年5月12日 第3回 定例会",
    "ＡＢＣ　全角英数字と記号「」『』・…",
    "漢字かなカナ混じりの長い件名がここに続きます。折り返しが何度も入るくらいに長くしておきます。",
]

MESSAGES = [
    {"name": "山田太郎", "addr": "taro@example.jp", "subject": "お知らせ：来週の予定について",
     "body": "山田です。\nお疲れ様です。\n来週の会議は火曜日の午後二時からです。\nよろしくお願いします。\n"},
    {"name": "鈴木花子", "addr": "hanako@example.co.jp",
     "subject": "長い件名のテストです。これは複数の符号化語に分割されて折り返されるはずの件名になります。",
     "body": "本文一行目\n二行目は ASCII mixed テキスト\n\n空行の後の段落です。\n"},
    {"name": "Sato", "addr": "sato@example.com", "subject": "Plain ASCII subject",
     "body": "Only ASCII here.\nSecond line.\n"},
]

ATTACHMENT = {"name": "佐藤", "addr": "sato@example.jp", "subject": "資料を送ります",
              "body": "資料を添付しました。\nご確認ください。\n", "file": "見積書.pdf"}

BODIES = [
    "日本語の本文です。\r\nASCII と混在する行。\r\n最後の行\r\n",
    "ひらがなカタカナ漢字ＡＢＣ１２３\r\n",
    "行末が日本語で終わる\r\n次の行も日本語\r\n",
]


def latin1(data: bytes) -> str:
    return data.decode("latin-1")


def word_fixture(text):
    encoded = Header(text, "iso-2022-jp").encode(linesep="\r\n")
    return {"text": text, "encoded": encoded}


def pop3_top(raw: bytes) -> bytes:
    head, _, body = raw.partition(b"\r\n\r\n")
    lines = body.split(b"\r\n")[:5]
    return b"+OK\r\n" + head + b"\r\n\r\n" + b"".join(l + b"\r\n" for l in lines) + b".\r\n"


def pop3_retr(raw: bytes) -> bytes:
    if not raw.endswith(b"\r\n"):
        raw += b"\r\n"
    return b"+OK\r\n" + raw + b".\r\n"


def headers(msg, m):
    msg["From"] = formataddr((m["name"], m["addr"]), charset="iso-2022-jp")
    msg["To"] = "user@example.jp"
    msg["Subject"] = Header(m["subject"], "iso-2022-jp")


def message_fixture(m):
    msg = MIMEText(m["body"], "plain", "iso-2022-jp")
    headers(msg, m)
    raw = msg.as_bytes(policy=CRLF_POLICY)
    return {"from": f'{m["name"]} <{m["addr"]}>',
            "subject": m["subject"], "body": m["body"].replace("\n", "\r\n") + ".\r\n",
            "attachNames": "", "top": latin1(pop3_top(raw)), "retr": latin1(pop3_retr(raw))}


def attachment_fixture(m):
    msg = MIMEMultipart()
    headers(msg, m)
    encoded_name = Header(m["file"], "iso-2022-jp").encode()
    text = MIMEText(m["body"], "plain", "iso-2022-jp")
    part = MIMEApplication(b"%PDF-1.4\n" + bytes(range(256)) * 40, "pdf", name=encoded_name)
    part.add_header("Content-Disposition", "attachment", filename=encoded_name)
    # Mail programs start each part with its Content-Type; compat32 would put a
    # MIME-Version line first in every part.
    for p in (text, part):
        del p["MIME-Version"]
        msg.attach(p)
    raw = msg.as_bytes(policy=CRLF_POLICY)
    return {"from": f'{m["name"]} <{m["addr"]}>', "subject": m["subject"],
            "body": m["body"].replace("\n", "\r\n") + "\r\n", "attachNames": f'"{m["file"]}" ',
            "top": latin1(pop3_top(raw)), "retr": latin1(pop3_retr(raw))}


def iconv_fixture(text):
    jis = subprocess.run(["iconv", "-f", "UTF-8", "-t", "ISO-2022-JP"], input=text.encode("utf-8"),
                         capture_output=True, check=True).stdout
    return {"text": text, "jis": latin1(jis)}


def main():
    out = {
        "words": [word_fixture(w) for w in WORDS],
        "messages": [message_fixture(m) for m in MESSAGES] + [attachment_fixture(ATTACHMENT)],
        "bodies": [iconv_fixture(b) for b in BODIES],
    }
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=True, indent=1)


if __name__ == "__main__":
    main()
