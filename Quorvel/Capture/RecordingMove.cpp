/*
 * Tries one numbered name after another until a copy lands or fails for a reason other than a
 * taken name, and removes the original only after a good copy.
 */
#include "Quorvel/Capture/RecordingMove.h"

#include "QuorvelKit/Platform/MediaFileOps.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace quorvel {
namespace {

constexpr int lastNumberedName = 99;

} // namespace

RecordingMove RecordingMove::into(MediaFileOps& files, const QString& movie, const QString& folder,
                                  const QString& baseName)
{
    QDir().mkpath(folder);
    const QString suffix = QFileInfo(movie).suffix();
    const QString extension = QStringLiteral(".") + (suffix.isEmpty() ? QStringLiteral("mov") : suffix);
    RecordingMove move;
    // Starting at EEXIST lets the first try run; after it only a taken name keeps the loop going,
    // so a full disk ends it at once.
    move.error = EEXIST;
    for (int attempt = 1; attempt <= lastNumberedName && move.error == EEXIST; ++attempt) {
        const QString name = attempt == 1 ? baseName : baseName + QLatin1Char(' ') + QString::number(attempt);
        const QString destination = QDir(folder).filePath(name + extension);
        move.error = files.copyNoReplace(movie, destination);
        if (move.error == 0) {
            files.remove(movie);
            move.destination = destination;
        }
    }
    return move;
}

} // namespace quorvel
