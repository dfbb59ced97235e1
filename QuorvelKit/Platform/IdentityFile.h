#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class Settings;

// This computer's identity as both programs keep it: the device identifier
// and each program's sync writer id, in a small file of its own beside the
// settings ("<settings name>.identity"), written atomically under a lock.
// Settings are rewritten often and by two programs; a file cut short, filled
// with garbage, emptied or replaced by a folder loses its lines, and a
// machine that made itself a new identifier would show up twice in the sync
// folder. This file is written only when an identifier is made or taken over.
//
// The settings keep their lines too: an install from before this file has
// its identifiers only there, and a program that reads only the settings
// still finds them. A value the settings hold counts first (the file is
// brought in line with it); one they lost is taken from the file and written
// back into them; a value neither holds is made once.
class IdentityFile {
public:
    // One identifier: its line in the file, its key in the settings, and
    // what a value must look like to count.
    struct Entry {
        QString name;
        QString settingsKey;
        std::function<bool(const QString&)> isValid;
    };

    explicit IdentityFile(QString path);
    // The file beside the settings file.
    static IdentityFile besideSettings(const Settings& settings);

    const QString& path() const { return m_path; }

    // The entry's value as described above, made as an upper-case UUID when
    // neither place holds a valid one. Two programs asking at once get one
    // value. When nothing can be written the value still comes back; it is
    // then made again at the next start.
    QString take(Settings& settings, const Entry& entry) const;

    // The entry's line in the file; absent when the file, or the line, is
    // missing or does not hold a valid value.
    std::optional<QString> read(const Entry& entry) const;

private:
    bool write(const QString& name, const QString& value) const;

    QString m_path;
};

} // namespace quorvel
