#pragma once

#include <QString>

namespace quorvel::cleaner {

// `path` with the home folder shown as "~" when it lies in it (the folder
// itself, not a longer name: /home/al is no prefix of /home/alice).
QString homeRelativePath(const QString& path, const QString& home);

} // namespace quorvel::cleaner
