#pragma once
// Structured MIME header values (Content-Type, Content-Disposition): the leading value and
// its parameters, with RFC 2231 extended values and numbered continuations put together.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace decode {

class MimeParams {
public:
    // `value` is the unfolded field value, e.g. `text/plain; charset="UTF-8"`.
    explicit MimeParams(QByteArrayView value);

    // The leading value in lower case ("text/plain", "attachment"), blanks trimmed.
    const QByteArray &value() const { return m_value; }

    // The raw bytes of a plain parameter (quotes and backslash escapes removed); for the
    // boundary and the charset, which are ASCII tokens. `name` in lower case.
    std::optional<QByteArray> raw(QByteArrayView name) const;

    // A parameter as text: the RFC 2231 form (name*=charset'lang'%XX, name*0*=...,
    // name*1=...) when present, else the plain value with its encoded words decoded.
    // Empty when the parameter is absent. `name` in lower case.
    QString text(QByteArrayView name) const;

private:
    struct Param {
        QByteArray name;      // lower case, without the RFC 2231 suffixes
        int section = -1;     // the N of name*N, -1 for none
        bool extended = false; // a "*" at the end: charset'lang'%XX
        QByteArray value;
    };
    QByteArray m_value;
    std::vector<Param> m_params;
};

} // namespace decode
