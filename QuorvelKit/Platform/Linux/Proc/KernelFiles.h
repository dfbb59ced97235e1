#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace quorvel::kernelfs {

// Small, fast readers of /proc and /sys files. Every reader takes a root folder
// ("/" on the live machine, a fixture tree in tests) and a path below it, and
// answers absent when the file is missing or unreadable: a sensor that is not
// there is never an error.

// The path of `relative` (which starts with '/') below `root`.
QString path(const QString& root, const QString& relative);

// Whole content of a small kernel file (up to `maxBytes`).
std::optional<QByteArray> read(const QString& path, qsizetype maxBytes = 64 * 1024);
// The content without surrounding white space; absent when empty.
std::optional<QByteArray> readTrimmed(const QString& path);
std::optional<QString> readText(const QString& path);
// A decimal number on its own ("123\n").
std::optional<qint64> readInt64(const QString& path);
std::optional<quint64> readUInt64(const QString& path);

// Decimal parsing that rejects anything but digits (and one leading '-').
std::optional<qint64> parseInt64(QByteArrayView text);
std::optional<quint64> parseUInt64(QByteArrayView text);

// Names in a folder, sorted, without "." and "..".
QStringList entries(const QString& folder);
bool exists(const QString& path);        // follows links
bool entryExists(const QString& path);   // the entry itself (a dangling link counts)
// Target of a symbolic link, absent when the path is no link.
std::optional<QString> linkTarget(const QString& path);
// Last component of a link's target ("../../bus/pci/drivers/e1000e" gives "e1000e").
std::optional<QString> linkBaseName(const QString& path);

// Calls `fn` with each line of `text` (without its line break).
template <typename F>
void forEachLine(QByteArrayView text, F&& fn)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        fn(text.sliced(start, end - start));
        start = end + 1;
    }
}

// KEY=VALUE lines (uevent files, udev data), keys as written.
QHash<QByteArray, QByteArray> parseKeyValueLines(QByteArrayView text, char separator = '=');

} // namespace quorvel::kernelfs
