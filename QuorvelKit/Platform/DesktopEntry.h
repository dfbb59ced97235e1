#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quorvel {

// The keys and values of the [Desktop Entry] group of an XDG desktop entry,
// keys as written (Name[de] included), values trimmed and with the string
// escapes (\s, \n, \t, \r, \\) undone. Comments and the other groups are
// skipped; of a key written twice the first value counts.
QHash<QString, QString> desktopEntryGroup(QByteArrayView content);
// The same for any group of a file in the desktop-entry format ("Default
// Applications" of a mimeapps.list), named without its brackets.
QHash<QString, QString> keyFileGroup(QByteArrayView content, QByteArrayView group);

// Exec's words with the desktop-entry quoting removed: "a b" is one word,
// backslash escapes the next character inside quotes.
QStringList desktopEntryExecWords(const QString& exec);
// The program an Exec line starts, past an "env VAR=value" prefix; empty
// when the line names none.
QString desktopEntryExecProgram(const QString& exec);

} // namespace quorvel
