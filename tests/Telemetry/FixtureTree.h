#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorvel::test {

// A writable copy of a machine's fixture tree (tests/data/Telemetry/<machine>),
// for tests that change counters between two reads.
class FixtureTree {
public:
    explicit FixtureTree(const QString& machine);

    const QString& root() const { return m_root; }
    void write(const QString& relative, const QByteArray& bytes) const;
    void remove(const QString& relative) const;
    // A symbolic link at `relative` pointing at `target` (which need not exist).
    void link(const QString& relative, const QString& target) const;

private:
    QTemporaryDir m_dir;
    QString m_root;
};

// The read-only fixture root of a machine.
QString machineRoot(const QString& machine);
inline QString machine(const char* name)
{
    return machineRoot(QString::fromLatin1(name));
}

} // namespace quorvel::test
