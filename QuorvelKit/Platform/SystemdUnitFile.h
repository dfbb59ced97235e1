#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quorvel {

// The settings of a systemd unit file: per section ("Service", "Install"),
// each key's values in file order. As systemd reads them, a line ending in a
// backslash continues on the next one, "#" and ";" start comments, and an
// empty assignment ("ExecStart=") drops what the key had so far.
class SystemdUnitFile {
public:
    static SystemdUnitFile parse(QByteArrayView content);

    QStringList values(const QString& section, const QString& key) const;
    // The last value, empty when none.
    QString value(const QString& section, const QString& key) const;
    // The words of every value of a list setting (WantedBy=a.target b.target).
    QStringList words(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const { return m_sections.contains(section); }

    // The program an Exec line starts: its first word, past the prefixes that
    // only change how systemd runs it ("-", "@", ":", "+", "!").
    static QString execProgram(const QString& execLine);

private:
    QHash<QString, QHash<QString, QStringList>> m_sections;
};

} // namespace quorvel
