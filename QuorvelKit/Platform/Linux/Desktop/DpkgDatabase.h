#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One installed package of dpkg's status file.
struct DpkgPackage {
    QString name;
    QString architecture;
    QString version;
    quint64 installedSizeBytes = 0; // Installed-Size (KiB) in bytes
    bool essential = false;
    QString priority;
    std::optional<Date> installDate; // when its file list was last written

    bool operator==(const DpkgPackage&) const = default;
};

// dpkg's database as far as the application catalogue needs it: the installed
// packages from "status" and, from the file lists in "info", which package
// owns each desktop entry.
class DpkgDatabase {
public:
    // Absent when the status file exists but cannot be read. A folder without
    // a status file (a system without dpkg) gives an empty database.
    static std::optional<DpkgDatabase> read(const QString& adminFolder);
    // The installed packages of a status text (half-installed and removed ones
    // left out), in file order.
    static QList<DpkgPackage> parseStatus(QByteArrayView text);

    const QList<DpkgPackage>& packages() const { return m_packages; }
    // The package whose file list names `desktopEntryPath`; null when none.
    const DpkgPackage* ownerOf(const QString& desktopEntryPath) const;

private:
    QList<DpkgPackage> m_packages;
    QHash<QString, qsizetype> m_ownerOfEntry;
};

} // namespace quorvel
