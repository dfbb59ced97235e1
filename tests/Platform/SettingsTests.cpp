/*
 * Checks Settings through real files in temporary folders, mostly by writing or planting a q.conf
 * and then opening a new Settings on it. The first tests cover conversions, defaults and change
 * signals; the later ones open files that are damaged, unreadable, replaced by a folder or full of
 * awkward characters. WrittenSettings supplies genuine file bytes with the q.identity file beside
 * them, and the damage tests copy that identity file into a new folder before Settings opens
 * there. The device and writer ids must then match the first ones, even where nothing of q.conf
 * survives.
 */
#include "QuorvelKit/Platform/Settings.h"

#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>

using quorvel::Settings;

TEST(Settings, ReadsWithTheDefaultsConversionRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.conf"));
    {
        // The writer lives only in this block, so it is destroyed before the reader below opens
        // the same file.
        Settings s(path);
        s.setValue(QStringLiteral("flag"), true);
        s.setValue(QStringLiteral("count"), 42);
        s.setValue(QStringLiteral("ratio"), 0.25);
        s.setValue(QStringLiteral("text"), QStringLiteral("YES"));
        s.setValue(QStringLiteral("numtext"), QStringLiteral("12abc"));
        s.setValue(QStringLiteral("blob"), QByteArray("\x01\x02", 2));
    }
    Settings s(path); // a fresh reader, as the other program would be
    struct Case { const char* key; bool b; qint64 i; double d; };
    // One stored value is read three ways. 0.25 is true because it is not zero, yet its integer is
    // 0; "YES" is true but has no number in it; "12abc" gives its leading digits, 12. A missing
    // key reads as false and zero.
    const Case cases[] = {
        {"flag", true, 1, 1.0},
        {"count", true, 42, 42.0},
        {"ratio", true, 0, 0.25},
        {"text", true, 0, 0.0},
        {"numtext", true, 12, 12.0},
        {"missing", false, 0, 0.0},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(s.boolValue(key), c.b) << c.key;
        EXPECT_EQ(s.integer(key), c.i) << c.key;
        EXPECT_DOUBLE_EQ(s.doubleValue(key), c.d) << c.key;
    }
    EXPECT_EQ(s.data(QStringLiteral("blob")), QByteArray("\x01\x02", 2));
    // Bytes and text are not converted into each other here: asking for the data of a text value
    // gives nothing, while string() returns it.
    EXPECT_FALSE(s.data(QStringLiteral("text")));
    EXPECT_EQ(s.string(QStringLiteral("text")), QStringLiteral("YES"));
    EXPECT_FALSE(s.string(QStringLiteral("missing")));
}

TEST(Settings, RegisteredDefaultsYieldToStoredValuesAndChangesAreSignalled)
{
    QTemporaryDir dir;
    Settings s(dir.filePath(QStringLiteral("q.conf")));
    s.registerDefaults({{QStringLiteral("interval"), 5}});
    EXPECT_EQ(s.integer(QStringLiteral("interval")), 5);
    // contains() counts a registered default, hasStoredValue() only what was set.
    EXPECT_TRUE(s.contains(QStringLiteral("interval")));
    EXPECT_FALSE(s.hasStoredValue(QStringLiteral("interval")));

    // Attached after the default is registered, so the count below covers only the set and the
    // removes.
    QSignalSpy spy(&s, &Settings::valueChanged);
    s.setValue(QStringLiteral("interval"), 9);
    EXPECT_EQ(s.integer(QStringLiteral("interval")), 9);
    s.remove(QStringLiteral("interval"));
    s.remove(QStringLiteral("interval")); // nothing stored: no second signal
    EXPECT_EQ(s.integer(QStringLiteral("interval")), 5);
    // One signal for storing 9 and one for the remove that took it away.
    EXPECT_EQ(spy.count(), 2);
}

namespace {

QStringList damagedCopies(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("q.conf.damaged-*")}, QDir::Files);
}

} // namespace

// The file as the programs leave it: the identity, a writer id and a setting,
// with the identity file beside it.
struct WrittenSettings {
    QTemporaryDir dir;
    // Initialised from dir, so dir has to stay declared before it.
    QString path = dir.filePath(QStringLiteral("q.conf"));
    QString identity;
    QString writer;
    QByteArray intact;
    QByteArray identityFile;

    WrittenSettings()
    {
        {
            // Closed before the bytes are read below, so that they are the file as a finished
            // program leaves it.
            Settings s(path);
            identity = quorvel::LocalDeviceIdentity::deviceID(s);
            writer = quorvel::SyncFolder::writerIDForThisProgram(s);
            s.setValue(QStringLiteral("refresh"), 5);
        }
        intact = quorvel::test::readFile(path);
        identityFile = quorvel::test::readFile(dir.filePath(QStringLiteral("q.identity")));
    }
    // The identity file in another configuration folder, as this computer keeps it.
    void copyIdentityTo(const QTemporaryDir& other) const
    {
        quorvel::test::writeFile(other.filePath(QStringLiteral("q.identity")), identityFile);
    }
};

TEST(Settings, DamagedFileIsMovedAsideAndWhatReadsOfItIsKept)
{
    const WrittenSettings written;
    // The cases append lines to these bytes; without the final newline the first appended text
    // would run into the last setting.
    ASSERT_TRUE(written.intact.endsWith('\n'));
    ASSERT_FALSE(written.identityFile.isEmpty());
    const QByteArray& intact = written.intact;

    struct Case {
        const char* name;
        QByteArray file;
        bool keepsSettings;
        std::optional<qint64> later; // a key after the damage; absent: not carried
    };
    // The garbage is given its length, 12, because it holds a zero byte that would otherwise end
    // it early. After the open section, "later" must still read as a top-level key. "later=12"
    // without a newline may be the start of a longer number, so it must not be carried over as 12.
    const Case cases[] = {
        {"binary garbage between the lines", intact + QByteArray("\x8f\x00\x13garbage\xff\n", 12) + "later=1\n", true, 1},
        {"a line that is not key=value", QByteArray("not a setting\n") + intact + "later=2\n", true, 2},
        {"a section left open", intact + "[Half\nlater=3\n", true, 3},
        {"cut short inside a value", intact + "later=12", true, std::nullopt},
        {"nothing but zeros", QByteArray(512, '\0'), false, std::nullopt},
        {"cut inside the first line", intact.left(5), false, std::nullopt},
        {"cut to nothing", QByteArray(), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        written.copyIdentityTo(dir);
        const QString path = dir.filePath(QStringLiteral("q.conf"));
        quorvel::test::writeFile(path, c.file);

        Settings s(path);
        const QStringList aside = damagedCopies(dir);
        // Has to stop the test on failure, since aside.front() is used below.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(quorvel::test::readFile(dir.filePath(aside.front())), c.file);
        EXPECT_TRUE(s.storageProblem().contains(aside.front())) << s.storageProblem().toStdString();
        // Whatever the settings lost, this computer stays the device it was.
        EXPECT_EQ(quorvel::LocalDeviceIdentity::deviceID(s), written.identity);
        EXPECT_EQ(quorvel::SyncFolder::writerIDForThisProgram(s), written.writer);
        EXPECT_EQ(s.hasStoredValue(QStringLiteral("refresh")), c.keepsSettings);
        // integer() gives 0 for a missing key, so hasStoredValue() is asked first to tell "not
        // carried" from a stored 0.
        EXPECT_EQ(s.hasStoredValue(QStringLiteral("later")) ? std::optional(s.integer(QStringLiteral("later")))
                                                              : std::nullopt,
                  c.later);

        // What was written back reads: a second start moves nothing and says nothing.
        const Settings again(path);
        EXPECT_TRUE(again.storageProblem().isEmpty()) << again.storageProblem().toStdString();
        EXPECT_EQ(damagedCopies(dir).size(), 1);
    }
}

TEST(Settings, AFolderOrAnUnreadableFileInItsPlaceIsNamedAndTheIdentityStays)
{
    const WrittenSettings written;
    struct Case {
        const char* name;
        std::function<void(const QString& path)> spoil;
        QString said;   // in storageProblem()
        bool movedAside;
    };
    // A vector rather than an array, as the second case is added only when file modes bind this
    // user.
    std::vector<Case> cases = {
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))); },
         QStringLiteral("is a folder"), false},
    };
    // Whoever runs as root reads any file whatever its mode.
    if (::geteuid() != 0)
        cases.push_back({"a file that cannot be read",
                         [&written](const QString& path) {
                             quorvel::test::writeFile(path, written.intact);
                             // The content is intact and only the mode forbids reading, so the
                             // trouble reported can't come from damage.
                             ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
                         },
                         QStringLiteral("cannot be read"), true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        written.copyIdentityTo(dir);
        const QString path = dir.filePath(QStringLiteral("q.conf"));
        c.spoil(path);
        // Two starts: the same computer both times, the trouble said both times.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            quorvel::test::LogCapture log(QStringLiteral("quorvel.files"));
            Settings s(path);
            // The unreadable file is moved aside by the first start, so only that one must report
            // it; the folder stays in place and both starts must.
            if (start == 0 || !c.movedAside)
                EXPECT_TRUE(s.storageProblem().contains(c.said)) << s.storageProblem().toStdString();
            EXPECT_EQ(quorvel::LocalDeviceIdentity::deviceID(s), written.identity);
            EXPECT_EQ(quorvel::SyncFolder::writerIDForThisProgram(s), written.writer);
            // A write that cannot be stored says why, once.
            if (!c.movedAside && start == 0) {
                s.setValue(QStringLiteral("refresh"), 6);
                EXPECT_FALSE(log.matching(QtWarningMsg, {path, QStringLiteral("a folder stands")}).isEmpty()) << log.dump();
            }
        }
        // Counted after both starts: the unreadable file leaves one copy, not one for each start,
        // and the folder is never moved.
        EXPECT_EQ(damagedCopies(dir).size(), c.movedAside ? 1 : 0);
    }
}

TEST(Settings, EverythingTheFileCanHoldReadsAsIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.conf"));
    // Keys and values use characters that have a meaning in a file of key=value lines and
    // sections, besides control bytes, non-ASCII text and an empty string. A reader that took one
    // of these for damage would move a good file aside.
    const QVariantMap values{
        {QStringLiteral("bytes"), QByteArray("\x00\x01\xff\x7f\x80 abc\n\r\t", 12)},
        {QStringLiteral("text"), QString::fromUtf8("h\xc3\xa9llo\x7f\n\r\t \x01 \xe2\x9c\x93 \\ \" ; # = [")},
        {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b,c")}},
        {QStringLiteral("Group/sub key"), 3},
        {QStringLiteral("map"), QVariantMap{{QStringLiteral("x"), 1}}},
        {QString::fromUtf8("\xc3\xbcn\xc3\xaf"), QStringLiteral("v")},
        {QStringLiteral(";semi"), 1},
        {QStringLiteral("[br]"), 2},
        {QStringLiteral("=eq"), 3},
        {QStringLiteral(" lead"), 4},
        {QStringLiteral("empty"), QString()},
    };
    {
        Settings s(path);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.setValue(it.key(), it.value());
    }
    const Settings s(path);
    EXPECT_TRUE(s.storageProblem().isEmpty()) << s.storageProblem().toStdString();
    EXPECT_TRUE(damagedCopies(dir).isEmpty());
    // The empty string must count as stored too.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        EXPECT_TRUE(s.hasStoredValue(it.key())) << it.key().toStdString();
    // The bytes start with a zero and include line breaks, so this fails if the value is cut short
    // or altered on the way through the file.
    EXPECT_EQ(s.data(QStringLiteral("bytes")), values.value(QStringLiteral("bytes")).toByteArray());
}
