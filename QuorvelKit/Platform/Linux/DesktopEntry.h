#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace quorvel {

// The keys and values of the [Desktop Entry] group of an XDG desktop entry,
// keys as written (Name[de] included), values trimmed and with the string
// escapes (\s, \n, \t, \r, \\) undone. Comments and the other groups are
// skipped; of a key written twice the first value counts.
QHash<QString, QString> desktopEntryGroup(QByteArrayView content);

} // namespace quorvel
