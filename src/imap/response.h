#pragma once
// One server response of an IMAP connection, parsed (RFC 9051 / RFC 3501 grammar): tagged,
// untagged or a continuation request, with its status, response code and data items.

#include <QByteArray>
#include <QList>

#include <optional>

namespace imap {

// One value of a response's data: an atom (numbers and flags too), a string (quoted or a
// literal, as received), NIL or a parenthesised list.
struct Item {
    enum class Kind { Atom, String, Nil, List };
    Kind kind = Kind::Atom;
    QByteArray text;   // an atom's or a string's bytes
    QList<Item> items; // a list's members

    bool isAtom(const char *word) const;
    // An atom of decimal digits that fits 32 bits without sign.
    std::optional<quint32> number() const;
    bool isList() const { return kind == Kind::List; }
    bool isString() const { return kind == Kind::String; }
};

struct Response {
    enum class Kind { Untagged, Tagged, Continuation };
    Kind kind = Kind::Untagged;
    QByteArray tag;          // tagged responses only
    // A status response: OK, NO, BAD, PREAUTH or BYE (upper case); empty for data.
    QByteArray status;
    QByteArray code;         // the response code's name in upper case ("UIDVALIDITY"), or empty
    QList<Item> codeArgs;    // what follows the code's name inside the brackets
    QByteArray text;         // the human-readable rest of a status or a continuation
    // Data: "* 3 EXISTS" has number 3 and name EXISTS; "* SEARCH 2 5" has name SEARCH.
    std::optional<quint32> number;
    QByteArray name;         // upper case
    QList<Item> data;        // the items after the name
    // The bytes did not follow the grammar; the rest of the fields hold what could be read.
    bool malformed = false;

    bool isStatus(const char *word) const { return status == word; }
};

} // namespace imap
