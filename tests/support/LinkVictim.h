#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel::test {

// What a file or folder is, taken without following a link: its content (for a
// folder, its entry names), mode, inode and modification time. A path that is
// not there has an empty fingerprint.
struct FileFingerprint {
    bool exists = false;
    QByteArray content;
    unsigned mode = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileFingerprint&) const = default;
    static FileFingerprint of(const QString& path);
    QString describe() const;
};

// The target of a symbolic link planted where one of our files or folders
// belongs, outside the folder under test. Whatever the code under test does,
// the victim must come out exactly as it went in, and the link must stay
// where it was planted (never followed, never removed).
class LinkVictim {
public:
    enum class Kind {
        file,    // a file of this user's, mode 0644
        folder,  // a folder of this user's, mode 0755, holding one file
        nothing, // a path where nothing is: a dangling link must not bring it into being
    };

    explicit LinkVictim(Kind kind);

    const QString& path() const { return m_path; }
    // Makes `linkPath` a symbolic link to the victim (parent folders are made).
    void plantAt(const QString& linkPath);
    // The victim unchanged since it was made, and every planted link still a
    // link to it.
    ::testing::AssertionResult untouched() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    FileFingerprint m_before;
    QStringList m_links;
};

} // namespace quorvel::test
