#pragma once

#include "QuorvelKit/Platform/ProcessTableSource.h"

#include <QByteArrayView>
#include <QHash>

#include <functional>
#include <memory>

namespace quorvel {

// The process table of /proc (or a copy of it below another folder). Each
// walk reads only /proc/[pid]/stat per process; the owner (from "status") and
// the program (the "exe" link) are read once per pid and start time. Open stat
// files are kept between walks: re-reading an open file saves the path
// lookup, open and close of every process on every walk.
class ProcProcessTable final : public ProcessTableSource {
public:
    struct Options {
        QString procRoot = QStringLiteral("/proc");
        quint64 clockTicksPerSecond = 100;
        quint64 pageSize = 4096;

        // /proc with the kernel's tick rate and page size.
        static Options live();
    };

    explicit ProcProcessTable(Options options);
    ~ProcProcessTable() override;
    ProcProcessTable(const ProcProcessTable&) = delete;
    ProcProcessTable& operator=(const ProcProcessTable&) = delete;

    std::optional<QList<ProcessTableEntry>> processes() override;
    std::optional<QString> executablePath(qint32 pid, quint64 startTime) override;
    void reset() override;

    // The effective user id of a /proc/[pid]/status text; absent when its
    // "Uid:" line is missing or malformed.
    static std::optional<quint32> effectiveUidOfStatus(QByteArrayView status);

private:
    class ProcFolder;
    // Open /proc/[pid]/stat files, capped well below the descriptor limit; past
    // the cap files are opened per read. A kept file of a process that ended
    // fails to read and is replaced, so a reused pid never reads through an
    // old process's file.
    class StatFiles {
    public:
        StatFiles();
        ~StatFiles();
        StatFiles(const StatFiles&) = delete;
        StatFiles& operator=(const StatFiles&) = delete;

        // The bytes read, or -1.
        qsizetype read(const ProcFolder& proc, qint32 pid, char* buffer, qsizetype capacity);
        // Closes the files of processes that are no longer live.
        void keepOnly(const std::function<bool(qint32)>& isLive);
        void clear();

    private:
        QHash<qint32, int> m_files;
        qsizetype m_limit;
    };
    // What does not change during a process's life.
    struct FixedFacts {
        quint64 startTime = 0;
        std::optional<quint32> uid;
        std::optional<QString> executablePath; // remembered once found; a failed lookup is retried
    };

    FixedFacts& fixedFacts(qint32 pid, quint64 startTime);
    const ProcFolder& folder();

    Options m_options;
    // The root, opened by each walk and kept until the next for the lookups
    // that follow it; relative reads below it save a path lookup per file.
    std::unique_ptr<ProcFolder> m_folder;
    StatFiles m_statFiles;
    QHash<qint32, FixedFacts> m_fixedFacts;
};

} // namespace quorvel
