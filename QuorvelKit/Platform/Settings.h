#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace quorvel {

// The user's settings: one INI file shared by both programs, read with the
// conversion rules of the platform's user defaults:
//  - boolValue: a Boolean, a number other than 0, or a text that reads "YES"/"true"
//    (any case) or a non-zero integer is true; anything else, and a missing key, false;
//  - integer / doubleValue: numbers as they are, Booleans as 0/1, texts parsed
//    from their leading number, missing 0;
//  - string: texts as they are, numbers written out, anything else absent;
//  - data: raw bytes, else absent.
// Reads fall back to the registered defaults when the key is not stored.
// Thread-safe; valueChanged is emitted on the thread that made the change.
//
// A file that does not read as the settings file this class writes (bytes it
// never writes, a line that is neither a section, a comment nor key=value, or
// a last line without its newline: a file cut short), an empty file (the
// programs always store something) and one that cannot be read are not taken
// as they are: the file is moved aside ("<file>.damaged-<UTC time>") and the
// lines that do read are written back in its place, so every readable setting
// survives (the device identifier and the sync writer ids are kept apart as
// well, see IdentityFile). A folder where the file belongs is named as such
// and left alone; nothing can be stored then. Each is logged once and kept in
// storageProblem().
class Settings : public QObject {
    Q_OBJECT
public:
    explicit Settings(const QString& filePath, QObject* parent = nullptr);
    ~Settings() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static Settings& shared();
    static QString defaultFilePath();

    QString filePath() const;
    // What was wrong with the file when it was opened, and where the damaged
    // copy went; empty when the file read as it should.
    const QString& storageProblem() const { return m_storageProblem; }

    void registerDefaults(const QVariantMap& defaults);

    // Stored value, else registered default, else an invalid QVariant.
    QVariant object(const QString& key) const;
    bool contains(const QString& key) const;        // stored or registered
    bool hasStoredValue(const QString& key) const;  // stored only

    bool boolValue(const QString& key) const;
    qint64 integer(const QString& key) const;
    double doubleValue(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    QStringList stringList(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes and picks up changes made by the other program.
    void synchronize();

    // Conversion rules, exposed for values that come from elsewhere (cloud mirrors).
    static bool toBool(const QVariant& value);
    static qint64 toInteger(const QVariant& value);
    static double toDouble(const QVariant& value);

signals:
    void valueChanged(const QString& key);

private:
    // Puts a damaged file aside and the lines of it that read in its place,
    // before QSettings reads it. Constructor only.
    void setDamagedFileAside(const QString& filePath);
    // Writes pending changes; a file that cannot be written is reported once. Under m_mutex.
    void syncAndReport();

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_registered;
    QString m_storageProblem; // set once, in the constructor
};

} // namespace quorvel
