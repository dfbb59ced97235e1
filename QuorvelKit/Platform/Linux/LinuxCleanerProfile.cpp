/*
 * Collects what the cleaners need to know about the user and the machine. One function binds the
 * real sources (effective user, environment, files) and the other builds the profile purely from
 * what it is handed, so it can run on made-up input.
 */
#include "QuorvelKit/Platform/Linux/LinuxCleanerProfile.h"

#include "QuorvelKit/Cleaner/CleanerPaths.h"
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/Linux/MountTable.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace quorvel {
namespace {

QString passwordDatabaseHome(uid_t uid)
{
    // sysconf() gives -1 when it knows no limit, hence the fixed size instead.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry{};
    struct passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r(): it returns 0 and leaves the result
    // null. The home path points into the buffer, so it is converted before the buffer goes.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

} // namespace

CleanerProfile LinuxCleanerProfile::read()
{
    const uid_t uid = ::geteuid();
    return make(passwordDatabaseHome(uid), uid, uid == 0,
                [](const char* name) -> std::optional<QString> {
                    // Unset and set but empty are kept apart here, for the profile to judge.
                    if (!qEnvironmentVariableIsSet(name))
                        return std::nullopt;
                    return qEnvironmentVariable(name);
                },
                [](const QString& path) { return files::readAll(path); });
}

CleanerProfile LinuxCleanerProfile::make(const QString& home, uid_t uid, bool privileged, const Environment& environment,
                                         const FileReader& readFile)
{
    // User and variables are filled in before the check for a home, so they are present even in
    // the profile returned early.
    CleanerProfile profile;
    profile.home = cleaner::cleanAbsolutePath(home);
    profile.uid = uid;
    profile.privileged = privileged;
    profile.cacheHomeVariable = environment("XDG_CACHE_HOME");
    profile.dataHomeVariable = environment("XDG_DATA_HOME");
    if (profile.home.isEmpty())
        return profile; // no home: every cleaner finds nothing to do

    // user-dirs.dirs lives in the config home ($XDG_CONFIG_HOME when it is a
    // full path); it is only read.
    const std::optional<QString> configVariable = environment("XDG_CONFIG_HOME");
    QString configHome = cleaner::cleanAbsolutePath(configVariable.value_or(QString()));
    if (configHome.isEmpty())
        configHome = profile.home + QStringLiteral("/.config");
    const std::optional<QByteArray> userDirs = readFile(configHome + QStringLiteral("/user-dirs.dirs"));
    profile.userDirs = XdgUserDirs::parse(userDirs ? std::optional<QByteArrayView>(*userDirs) : std::nullopt, profile.home);

    // When the table can't be read, the list of mount points stays empty.
    if (const std::optional<QByteArray> mounts = readFile(QStringLiteral("/proc/self/mountinfo"))) {
        for (const MountEntry& mount : MountTable::parse(*mounts))
            profile.mountPoints.append(mount.mountPoint);
    }
    return profile;
}

} // namespace quorvel
