#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

#include <QFile>

#include <unistd.h>

namespace quorvel {

CleanerProfile LinuxCleanerProfile::read()
{
    const uid_t uid = ::geteuid();
    const auto environment = [](const char* name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qEnvironmentVariable(name);
    };
    // The home folder the program was given, the one QStandardPaths and
    // every other folder of this run follow.
    return make(environment("HOME").value_or(QString()), uid, uid == 0, environment,
                [](const QString& path) { return files::readAll(path); });
}

CleanerProfile LinuxCleanerProfile::make(const QString& home, uid_t uid, bool privileged, const Environment& environment,
                                         const FileReader& readFile)
{
    CleanerProfile profile;
    profile.home = cleaner::cleanAbsolutePath(home);
    profile.uid = uid;
    profile.privileged = privileged;
    profile.cacheHomeVariable = environment("XDG_CACHE_HOME");
    profile.dataHomeVariable = environment("XDG_DATA_HOME");
    // The temporary folder as QDir::tempPath() finds it: $TMPDIR when set,
    // else /tmp. A relative $TMPDIR names no folder, and none is searched.
    const QString temporary = environment("TMPDIR").value_or(QString());
    profile.temporaryRoot = temporary.isEmpty() ? QStringLiteral("/tmp") : cleaner::cleanAbsolutePath(temporary);
    if (profile.home.isEmpty())
        return profile; // no home: the cleaners refuse to work

    // user-dirs.dirs lives in the config home ($XDG_CONFIG_HOME when it is a
    // full path); it is only read.
    const std::optional<QString> configVariable = environment("XDG_CONFIG_HOME");
    QString configHome = cleaner::cleanAbsolutePath(configVariable.value_or(QString()));
    if (configHome.isEmpty())
        configHome = profile.home + QStringLiteral("/.config");
    const std::optional<QByteArray> userDirs = readFile(configHome + QStringLiteral("/user-dirs.dirs"));
    profile.userDirs = XdgUserDirs::parse(userDirs ? std::optional<QByteArrayView>(*userDirs) : std::nullopt, profile.home);

    if (const std::optional<QByteArray> mounts = readFile(QStringLiteral("/proc/self/mountinfo"))) {
        for (const MountEntry& mount : MountTable::parse(*mounts))
            profile.mountPoints.append(mount.mountPoint);
    }
    return profile;
}

} // namespace quorvel
