#pragma once
// Loads the ISO-2022-JP fixtures written at build time by make_jis_fixtures.py. Byte strings
// come back as text with one character per byte, as the checker holds server data.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

inline QJsonObject loadJisFixtures()
{
    QFile file(QStringLiteral(POMKU_JIS_FIXTURES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
