#pragma once

#include <QDir>
#include <QString>

#include <optional>

namespace quorvel {

// Why the home folder this process was given (HOME) cannot hold the
// program's files; none when it can. The settings, the shared container and
// every XDG folder not set on its own live below it, and Qt takes the file
// system root for a HOME that is unset or empty: a program would write under
// /.config. Like the cleaners, the programs then refuse to start; a relative
// HOME names no folder either.
inline std::optional<QString> homeFolderProblem()
{
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home))
        return QStringLiteral("HOME is not set to a full path, so Quorvel does not know your home folder and would "
                              "keep its settings at the root of the file system. Start it with HOME set to your home folder.");
    return std::nullopt;
}

} // namespace quorvel
