#pragma once

#include <QStringList>

#include <mutex>

namespace quorvel {

class MediaModule;

// Opens the media module (QuorvelMedia/MediaModule.h) the first time it is
// asked for, from the first of `candidates` that opens, and keeps it open for
// the rest of the process: its backends' threads may outlive any one owner.
// Any thread.
class MediaModuleLoader {
public:
    explicit MediaModuleLoader(QStringList candidates);
    MediaModuleLoader(const MediaModuleLoader&) = delete;
    MediaModuleLoader& operator=(const MediaModuleLoader&) = delete;

    // The module, for the use `installToUse` names (a marked text of
    // ModuleUses.h). Throws ProgramModuleError saying why when it cannot be
    // opened: with the media package not installed, `installToUse` with the
    // package's name; else the reason (a library it needs is missing, an
    // entry point of another version). The next call tries again.
    MediaModule& module(const char* installToUse);

    // Where the program keeps it: beside the program, then in its private
    // library folder.
    static QStringList standardCandidates();

private:
    const QStringList m_candidates;
    std::mutex m_mutex;
    MediaModule* m_module = nullptr;
};

} // namespace quorvel
