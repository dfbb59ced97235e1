/*
 * Reads dpkg's text files directly, without running a program. The status text is parsed first
 * into a list of installed packages; the file lists are then matched to it by name, which fills in
 * the install dates and the map from desktop entries to packages. That map holds positions in the
 * package list, so the list must keep its order once the map is filled.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DpkgDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel {
namespace {

// Too large a status file makes the whole read fail, while too large a file list only leaves its
// package without date and entries.
constexpr qint64 largestStatusBytes = 256LL * 1024 * 1024;
constexpr qint64 largestListBytes = 64LL * 1024 * 1024;

bool isInstalledStatus(const QString& status)
{
    // "install ok installed", "hold ok installed"; unpacked, half-configured
    // and triggers-pending packages have their files in place too.
    const QString state = status.section(QLatin1Char(' '), 2, 2);
    // A status with fewer than three words has an empty state and counts as not installed.
    return !state.isEmpty() && state != QLatin1String("not-installed") && state != QLatin1String("config-files")
           && state != QLatin1String("half-installed");
}

} // namespace

QList<DpkgPackage> DpkgDatabase::parseStatus(QByteArrayView text)
{
    QList<DpkgPackage> packages;
    DpkgPackage current;
    QString status;
    // Closes one paragraph: keeps the package if it is named and installed, then clears the fields
    // so that nothing leaks into the next one.
    auto finish = [&] {
        if (!current.name.isEmpty() && isInstalledStatus(status))
            packages.append(current);
        current = DpkgPackage();
        status.clear();
    };
    qsizetype start = 0;
    // The bound includes the end of the text: "Package: a\n" has 11 bytes, and the round at 11
    // sees an empty line that closes the last package.
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty()) {
            finish();
            if (end == text.size())
                break;
            continue;
        }
        if (line.startsWith(' ') || line.startsWith('\t'))
            continue; // a continuation line of a long field
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArrayView key = line.first(colon);
        const QString value = QString::fromUtf8(line.sliced(colon + 1)).trimmed();
        if (key == "Package")
            current.name = value;
        else if (key == "Status")
            status = value;
        else if (key == "Version")
            current.version = value;
        else if (key == "Architecture")
            current.architecture = value;
        else if (key == "Installed-Size")
            current.installedSizeBytes = value.toULongLong() * 1024;
        else if (key == "Essential")
            current.essential = value == QLatin1String("yes");
        else if (key == "Priority")
            current.priority = value;
        if (end == text.size()) {
            finish();
            break;
        }
    }
    return packages;
}

std::optional<DpkgDatabase> DpkgDatabase::read(const QString& adminFolder)
{
    DpkgDatabase database;
    QFile status(adminFolder + QStringLiteral("/status"));
    if (!status.exists())
        return database;
    if (status.size() > largestStatusBytes || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    database.m_packages = parseStatus(status.readAll());

    // A package's list is "<name>.list", or "<name>:<arch>.list" for a
    // package of several architectures.
    QHash<QString, qsizetype> byListName;
    for (qsizetype i = 0; i < database.m_packages.size(); ++i) {
        const DpkgPackage& package = database.m_packages.at(i);
        byListName.insert(package.name, i);
        // Under the bare name a later architecture replaces an earlier one; the full names stay
        // apart.
        byListName.insert(package.name + QLatin1Char(':') + package.architecture, i);
    }
    const QString info = adminFolder + QStringLiteral("/info");
    const QStringList lists = QDir(info).entryList({QStringLiteral("*.list")}, QDir::Files | QDir::NoSymLinks);
    for (const QString& listName : lists) {
        // Cuts ".list", so "libc6:amd64.list" is looked up as "libc6:amd64"; lists of packages
        // that are not installed find nothing.
        const qsizetype at = byListName.value(listName.chopped(5), -1);
        if (at < 0)
            continue;
        QFile list(info + QLatin1Char('/') + listName);
        if (list.size() > largestListBytes || !list.open(QIODevice::ReadOnly))
            continue;
        const QFileInfo listInfo(list);
        database.m_packages[at].installDate = Date::fromDateTime(listInfo.lastModified());
        const QByteArray bytes = list.readAll();
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const QByteArrayView line(bytes.constData() + start, end - start);
            // Decoded as a file name, so that the key compares equal to a path Qt gives.
            if (line.endsWith(".desktop"))
                database.m_ownerOfEntry.insert(QFile::decodeName(line.toByteArray()), at);
            start = end + 1;
        }
    }
    return database;
}

const DpkgPackage* DpkgDatabase::ownerOf(const QString& desktopEntryPath) const
{
    const qsizetype at = m_ownerOfEntry.value(desktopEntryPath, -1);
    // Points into this database's list, so it must not outlive the database.
    return at >= 0 ? &m_packages[at] : nullptr;
}

} // namespace quorvel
