#pragma once
// What the conversation log shows of a command the client sends: every secret masked, as PASS
// always was ("PASS ******************************").
//   PASS x                 -> "PASS " + stars
//   APOP user digest       -> "APOP user " + stars
//   AUTH MECH initial      -> "AUTH MECH " + stars        (POP3)
//   tag AUTHENTICATE M ir  -> "tag AUTHENTICATE M " + stars (IMAP)
//   tag LOGIN user pass    -> "tag LOGIN " + stars
//   any line while a SASL exchange runs -> stars ("*", the cancel, stays)
// The caller says whether its SASL step is running: the answers carry no keyword to find.

#include <QString>

namespace auth {

QString commandForLog(const QString &line, bool insideSaslExchange);

} // namespace auth
