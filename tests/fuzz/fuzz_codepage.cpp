    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
9    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
3    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
2    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
#    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
_    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
L    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
L    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
V    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
M    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
F    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
T    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
O    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
I    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
8    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
_    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
*    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
_    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
{    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
B    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
O    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
+    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
1    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
-    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
1    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
S    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
<    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
H    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
v    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
v    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
E    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
?    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
[    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
]    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
%    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
+    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
1    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
S    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
D    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
S    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
+    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
+    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
E    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
v    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
9    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
3    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
2    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
k    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
k    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
U    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
T    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
F    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
-    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
1    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
6    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
v    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
S    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
g    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
_    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
<    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
*    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
>    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
D    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
/    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
2    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
B    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
k    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
k    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
<    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
2    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
*    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
b    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
y    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
Q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
w    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
8    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
{    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
>    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
z    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
q    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
l    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
f    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
:    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
F    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
m    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
A    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
|    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
|    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
h    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
.    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
c    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
(    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
>    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
=    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
x    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
8    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
,    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
a    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
s    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
C    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
o    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
d    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
i    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
p    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
"    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
)    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
}    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
e    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
t    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
u    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
r    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
n    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
     for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
0    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
;    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
}    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }

    for (const QChar ch : wide.left(8)) {
        const int code = platform::ansiCode(ch);
        fuzz::require(code >= -1 && code <= 0xFFFF, "code out of range");
        // A code that names a character names one that has a code again.
        if (code >= 0 && !platform::charFromAnsiCode(code).isNull())
            fuzz::require(platform::ansiCode(platform::charFromAnsiCode(code)) >= 0, "character without a code");
    }
