#pragma once

// Keeps this process, every thread it makes and every program it starts on
// a few processors, by a cpuset control group of its own. An affinity mask
// (taskset, sched_setaffinity) is not enough beside libx265, whose worker
// threads set their own mask to every processor of their NUMA node; the
// kernel keeps any mask a thread sets inside its control group's processors.
// Making the group needs the right to write the cgroup file system (root, as
// a rule): without it the process stays where it is and description() says
// why. The group is removed, and the process put back, when this goes.
// Header-only, shared by the benchmark sources.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <unistd.h>

namespace quorvel::bench {

class CpuSetCgroup {
public:
    // The first `cores` processors this process may run on.
    explicit CpuSetCgroup(int cores)
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
            m_description = QStringLiteral("the processors allowed could not be read");
            return;
        }
        QStringList chosen;
        for (int cpu = 0; cpu < CPU_SETSIZE && chosen.size() < cores; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                chosen.append(QString::number(cpu));
        if (chosen.size() < cores) {
            m_description = QStringLiteral("only %1 processors are allowed").arg(chosen.size());
            return;
        }
        m_cpus = chosen.join(u',');
        if (!enterVersion1() && !enterVersion2())
            return;
        m_description = QStringLiteral("processors %1 (cpuset control group %2)").arg(m_cpus, m_group);
    }

    ~CpuSetCgroup()
    {
        if (!m_group.isEmpty() && !m_parent.isEmpty())
            write(m_parent + QStringLiteral("/cgroup.procs"), QByteArray::number(::getpid()));
        removeGroup();
    }

    CpuSetCgroup(const CpuSetCgroup&) = delete;
    CpuSetCgroup& operator=(const CpuSetCgroup&) = delete;

    bool isActive() const { return m_active; }
    // Where the process runs, or why it was not moved.
    const QString& description() const { return m_description; }

private:
    static bool write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size();
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    // The path of this process's group in a hierarchy, from /proc/self/cgroup:
    // the line whose controllers hold `controller` (version 1), or the "0::" line.
    static QString ownGroup(const QByteArray& controller)
    {
        for (const QByteArray& line : read(QStringLiteral("/proc/self/cgroup")).split('\n')) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() < 3)
                continue;
            const bool matches = controller.isEmpty() ? parts.at(0) == "0" && parts.at(1).isEmpty()
                                                      : parts.at(1).split(',').contains(controller);
            if (matches)
                return QString::fromUtf8(parts.mid(2).join(':'));
        }
        return {};
    }

    bool enter(const QString& hierarchy, const QString& own)
    {
        m_parent = QDir::cleanPath(hierarchy + QLatin1Char('/') + own);
        const QString group = m_parent + QStringLiteral("/quorvel-bench-%1").arg(::getpid());
        if (!QDir().mkdir(group)) {
            m_description = QStringLiteral("%1 could not be made").arg(group);
            return false;
        }
        m_group = group;
        // A version 1 group starts with no memory node and no processor; a
        // version 2 group takes its parent's until told otherwise.
        const QByteArray mems = read(m_parent + QStringLiteral("/cpuset.effective_mems"));
        const bool placed = write(group + QStringLiteral("/cpuset.mems"), mems.isEmpty() ? QByteArray("0") : mems)
            && write(group + QStringLiteral("/cpuset.cpus"), m_cpus.toLatin1())
            && write(group + QStringLiteral("/cgroup.procs"), QByteArray::number(::getpid()));
        if (!placed) {
            m_description = QStringLiteral("this process could not be moved into %1").arg(group);
            removeGroup();
            return false;
        }
        m_active = true;
        return true;
    }

    bool enterVersion1()
    {
        const QString hierarchy = QStringLiteral("/sys/fs/cgroup/cpuset");
        if (!QFile::exists(hierarchy + QStringLiteral("/cpuset.cpus")))
            return false;
        return enter(hierarchy, ownGroup("cpuset"));
    }

    bool enterVersion2()
    {
        const QString hierarchy = QStringLiteral("/sys/fs/cgroup");
        const QString own = ownGroup({});
        if (own.isNull() || !read(hierarchy + own + QStringLiteral("/cgroup.subtree_control")).split(' ').contains("cpuset")) {
            if (m_description.isEmpty())
                m_description = QStringLiteral("no cpuset control group can be made here");
            return false;
        }
        return enter(hierarchy, own);
    }

    void removeGroup()
    {
        if (!m_group.isEmpty())
            QDir().rmdir(m_group);
        m_group.clear();
        m_active = false;
    }

    QString m_cpus;
    QString m_parent;
    QString m_group;
    QString m_description;
    bool m_active = false;
};

} // namespace quorvel::bench
