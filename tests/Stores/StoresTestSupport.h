#pragma once

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sqlite3.h>
#include <unistd.h>

namespace quorvel::test {

// A private shared container in a temporary folder, with the writer the
// application would hold.
struct TempContainer {
    QTemporaryDir dir;
    AppGroupContainer container{dir.path() + QStringLiteral("/group.com.quorvel.shared")};
    AppGroupWriter writer{container};

    QString path(const char* fileName) const { return container.folder() + QLatin1Char('/') + QLatin1String(fileName); }
};

// Another program holding an SQLite file locked for writing, from creation
// until the guard goes (it then commits and lets go).
class SqliteFileLock {
public:
    explicit SqliteFileLock(const QString& path)
    {
        locked = sqlite3_open(path.toUtf8().constData(), &m_db) == SQLITE_OK
            && sqlite3_exec(m_db,
                            "CREATE TABLE held(x); PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                            " INSERT INTO held VALUES(1);",
                            nullptr, nullptr, nullptr)
                == SQLITE_OK;
    }
    ~SqliteFileLock()
    {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    SqliteFileLock(const SqliteFileLock&) = delete;
    SqliteFileLock& operator=(const SqliteFileLock&) = delete;

    bool locked = false;

private:
    sqlite3* m_db = nullptr;
};

// Takes a folder a test made away from the stores, or gives it back. For any
// other user the folder stays and only refuses writes (0500); root writes
// through modes, so for root a file takes the folder's place (and whatever
// the folder held is gone). False when the change could not be made.
inline bool blockFolder(const QString& folder, bool block)
{
    constexpr auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (::geteuid() != 0)
        return QFile::setPermissions(folder, block ? QFileDevice::ReadOwner | QFileDevice::ExeOwner : open);
    if (!block)
        return QFile::remove(folder) && QDir().mkpath(folder);
    QFile inTheWay(folder);
    return QDir(folder).removeRecursively() && inTheWay.open(QIODevice::WriteOnly) && inTheWay.write("x") == 1;
}

// Midnight-based local times for calendar tables.
inline Date localDate(const QTimeZone& zone, int y, int m, int d, int h = 0, int min = 0)
{
    return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min), zone));
}

} // namespace quorvel::test
