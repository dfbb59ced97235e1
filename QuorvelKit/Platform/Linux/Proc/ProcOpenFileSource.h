#pragma once

#include "QuorvelKit/Platform/OpenFileSource.h"

#include <QString>

namespace quorvel {

// The open files and working folders of the processes under a proc root
// ("/proc" on a live machine): every numeric entry is a process; the
// descriptor links under <pid>/fd that lead to a path, and <pid>/cwd, give
// what it holds. Processes whose descriptors are not ours to read count by
// their id alone. Absent when the root cannot be listed.
class ProcOpenFileSource final : public OpenFileSource {
public:
    explicit ProcOpenFileSource(QString procRoot);

    std::optional<ProcessFileSnapshot> snapshot() override;

private:
    const QString m_procRoot;
};

} // namespace quorvel
