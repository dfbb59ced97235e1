/*
 * Turns the text of user-dirs.dirs into the list of named folders and looks folders up in it.
 * Parsing has two passes: the first collects what each recognised line says, the second walks the
 * fixed key order, fills in defaults and drops unusable paths. The result therefore has the same
 * order whatever the order of the lines.
 */
#include "QuorvelKit/Platform/CleanerProfile.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QHash>

namespace quorvel {
namespace {

const QHash<QString, QString>& defaultUserDirNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("DESKTOP"), QStringLiteral("Desktop")},
        {QStringLiteral("DOWNLOAD"), QStringLiteral("Downloads")},
        {QStringLiteral("TEMPLATES"), QStringLiteral("Templates")},
        {QStringLiteral("PUBLICSHARE"), QStringLiteral("Public")},
        {QStringLiteral("DOCUMENTS"), QStringLiteral("Documents")},
        {QStringLiteral("MUSIC"), QStringLiteral("Music")},
        {QStringLiteral("PICTURES"), QStringLiteral("Pictures")},
        {QStringLiteral("VIDEOS"), QStringLiteral("Videos")},
    };
    return names;
}

// The value between the double quotes, with backslash escapes undone.
std::optional<QString> quotedValue(QStringView text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')))
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the value.
            value.append(text.at(++i));
        } else if (c == QLatin1Char('"')) {
            return value;
        } else {
            value.append(c);
        }
    }
    // Without a closing quote there is no value, and parse() then treats the key as switched off.
    return std::nullopt;
}

} // namespace

std::optional<QString> CleanerProfile::userDir(const QString& key) const
{
    for (const XdgUserDir& dir : userDirs) {
        if (dir.key == key)
            return dir.path;
    }
    return std::nullopt;
}

const QStringList& XdgUserDirs::keys()
{
    static const QStringList order{
        QStringLiteral("DESKTOP"), QStringLiteral("DOWNLOAD"), QStringLiteral("TEMPLATES"), QStringLiteral("PUBLICSHARE"),
        QStringLiteral("DOCUMENTS"), QStringLiteral("MUSIC"), QStringLiteral("PICTURES"), QStringLiteral("VIDEOS")};
    return order;
}

QList<XdgUserDir> XdgUserDirs::parse(std::optional<QByteArrayView> text, const QString& home)
{
    // What the file says per key: a path, or empty for a folder switched off.
    QHash<QString, QString> set;
    if (text) {
        const QString content = QString::fromUtf8(*text);
        for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || !line.startsWith(QLatin1String("XDG_")))
                continue;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0 || !line.left(equals).endsWith(QLatin1String("_DIR")))
                continue;
            // "XDG_" and "_DIR" take four characters each: in "XDG_MUSIC_DIR=" the equals sign is
            // at 13, so five characters from index 4 give "MUSIC".
            const QString key = line.mid(4, equals - 4 - 4).toString();
            if (!keys().contains(key))
                continue;
            const std::optional<QString> value = quotedValue(line.mid(equals + 1).trimmed());
            QString path;
            if (value) {
                // "$HOME" is five characters long, so with home "/home/u" the value "$HOME/Music"
                // becomes "/home/u/Music". The slash in the test keeps out a longer variable name
                // such as "$HOMEDIR".
                if (*value == QLatin1String("$HOME") || value->startsWith(QLatin1String("$HOME/")))
                    path = cleaner::cleanAbsolutePath(home + value->mid(5));
                else if (value->startsWith(QLatin1Char('/')))
                    path = cleaner::cleanAbsolutePath(*value);
            }
            // An unusable value is stored as an empty path on purpose, so the second pass does not
            // fall back to the default folder. A later line for the same key replaces an earlier
            // one.
            set.insert(key, path);
        }
    }
    QList<XdgUserDir> dirs;
    for (const QString& key : keys()) {
        const QString path = set.contains(key) ? set.value(key)
                                               : cleaner::cleanAbsolutePath(home + QLatin1Char('/') + defaultUserDirNames().value(key));
        // The home folder itself (a folder switched off) or one of its parents
        // would make the whole home a user folder.
        if (path.isEmpty() || cleaner::isSameOrInside(home, path))
            continue;
        dirs.append({key, path});
    }
    return dirs;
}

} // namespace quorvel
