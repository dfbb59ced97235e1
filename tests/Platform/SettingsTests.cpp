#include "QuorvelKit/Platform/Settings.h"

#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Stores/LocalDeviceIdentity.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using quorvel::Settings;

TEST(Settings, ReadsWithTheDefaultsConversionRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.conf"));
    {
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
    EXPECT_TRUE(s.contains(QStringLiteral("interval")));
    EXPECT_FALSE(s.hasStoredValue(QStringLiteral("interval")));

    QSignalSpy spy(&s, &Settings::valueChanged);
    s.setValue(QStringLiteral("interval"), 9);
    EXPECT_EQ(s.integer(QStringLiteral("interval")), 9);
    s.remove(QStringLiteral("interval"));
    s.remove(QStringLiteral("interval")); // nothing stored: no second signal
    EXPECT_EQ(s.integer(QStringLiteral("interval")), 5);
    EXPECT_EQ(spy.count(), 2);
}

namespace {

QStringList damagedCopies(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("q.conf.damaged-*")}, QDir::Files);
}

} // namespace

TEST(Settings, DamagedFileIsMovedAsideAndWhatReadsOfItIsKept)
{
    // The file as the programs leave it: the identity, a writer id and a setting.
    QTemporaryDir setup;
    const QString written = setup.filePath(QStringLiteral("q.conf"));
    QString identity;
    QString writer;
    {
        Settings s(written);
        identity = quorvel::LocalDeviceIdentity::deviceID(s);
        writer = quorvel::SyncFolder::writerIDForThisProgram(s);
        s.setValue(QStringLiteral("refresh"), 5);
    }
    const QByteArray intact = quorvel::test::readFile(written);
    ASSERT_TRUE(intact.endsWith('\n'));

    struct Case {
        const char* name;
        QByteArray file;
        bool keepsIdentity; // with the writer id and the setting
        std::optional<qint64> later; // a key after the damage; absent: not carried
    };
    const Case cases[] = {
        {"binary garbage between the lines", intact + QByteArray("\x8f\x00\x13garbage\xff\n", 12) + "later=1\n", true, 1},
        {"a line that is not key=value", QByteArray("not a setting\n") + intact + "later=2\n", true, 2},
        {"a section left open", intact + "[Half\nlater=3\n", true, 3},
        {"cut short inside a value", intact + "later=12", true, std::nullopt},
        {"nothing but zeros", QByteArray(512, '\0'), false, std::nullopt},
        {"cut inside the first line", intact.left(5), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("q.conf"));
        quorvel::test::writeFile(path, c.file);

        Settings s(path);
        const QStringList aside = damagedCopies(dir);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(quorvel::test::readFile(dir.filePath(aside.front())), c.file);
        EXPECT_TRUE(s.storageProblem().contains(aside.front())) << s.storageProblem().toStdString();
        if (c.keepsIdentity) {
            EXPECT_EQ(quorvel::LocalDeviceIdentity::deviceID(s), identity);
            EXPECT_EQ(quorvel::SyncFolder::writerIDForThisProgram(s), writer);
            EXPECT_EQ(s.integer(QStringLiteral("refresh")), 5);
        } else {
            EXPECT_NE(quorvel::LocalDeviceIdentity::deviceID(s), identity);
        }
        EXPECT_EQ(s.hasStoredValue(QStringLiteral("later")) ? std::optional(s.integer(QStringLiteral("later")))
                                                              : std::nullopt,
                  c.later);

        // What was written back reads: a second start moves nothing and says nothing.
        const Settings again(path);
        EXPECT_TRUE(again.storageProblem().isEmpty());
        EXPECT_EQ(damagedCopies(dir).size(), 1);
    }
}

TEST(Settings, EverythingTheFileCanHoldReadsAsIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.conf"));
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
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        EXPECT_TRUE(s.hasStoredValue(it.key())) << it.key().toStdString();
    EXPECT_EQ(s.data(QStringLiteral("bytes")), values.value(QStringLiteral("bytes")).toByteArray());
}
