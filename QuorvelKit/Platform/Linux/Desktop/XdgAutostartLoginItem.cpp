/*
 * Switches launch at login on and off through a single desktop entry file. Its path comes from the
 * folder and the entry name, so registering, unregistering and asking for the status all meet at
 * the same file. No flag is kept in memory: the status is read back from disk on each call, so a
 * change made by the desktop's own settings shows up at once.
 */
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/DesktopEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quorvel {
XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartFolder, QString executablePath)
    : XdgAutostartLoginItem(std::move(autostartFolder), std::move(executablePath), Program{})
{
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartFolder, QString executablePath, Program program)
    : m_folder(std::move(autostartFolder)), m_executablePath(std::move(executablePath)), m_program(std::move(program))
{
}

QString XdgAutostartLoginItem::defaultAutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString XdgAutostartLoginItem::entryPath() const
{
    return m_folder + QLatin1Char('/') + m_program.entryName + QStringLiteral(".desktop");
}

LoginItemService::Status XdgAutostartLoginItem::status() const
{
    // An entry that can't be read counts the same as one that isn't there.
    const auto content = files::readAll(entryPath());
    if (!content)
        return Status::notRegistered;
    const QHash<QString, QString> group = desktopEntryGroup(*content);
    // A missing key matches nothing, so an entry with neither of the two keys counts as enabled.
    const auto isValue = [&](QLatin1String key, QLatin1String value) {
        const auto found = group.constFind(key);
        return found != group.cend() && found->compare(value, Qt::CaseInsensitive) == 0;
    };
    if (isValue(QLatin1String("Hidden"), QLatin1String("true"))
        || isValue(QLatin1String("X-GNOME-Autostart-enabled"), QLatin1String("false")))
        return Status::notRegistered;
    return Status::enabled;
}

bool XdgAutostartLoginItem::registerItem()
{
    if (!QDir().mkpath(m_folder))
        return false;
    // The three values go in through one arg() call, which replaces the markers in a single pass.
    // Chained calls would take a "%1" or "%2" inside the path for a marker of their own.
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=%2\n"
                              "Comment=%3\n"
                              "Exec=%1\n"
                              "Icon=quorvel\n"
                              "Terminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(m_executablePath), m_program.name, m_program.comment);
    return files::writeAtomically(entryPath(), entry.toUtf8(),
                                  files::privateFile | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

bool XdgAutostartLoginItem::unregisterItem()
{
    QFile entry(entryPath());
    // An entry that is already gone is a success, so unregistering twice returns true both times.
    return !entry.exists() || entry.remove();
}

QString XdgAutostartLoginItem::execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs quotes too, or it would vanish from the command line.
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString quoted;
    if (needsQuotes) {
        quoted += QLatin1Char('"');
        for (QChar c : argument) {
            // These four characters keep a special meaning inside double quotes, so each takes a
            // backslash.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    } else {
        quoted = argument;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%")); // not a field code
    // The Exec value is a desktop-entry string first: its own escapes apply on top.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // These come after the doubling of backslashes, which would otherwise double the ones added
    // here. Traced through: /a$b is first quoted as "/a\$b", then written as "/a\\$b".
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return quoted;
}

} // namespace quorvel
