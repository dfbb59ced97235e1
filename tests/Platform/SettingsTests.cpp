#include "QuorvelKit/Platform/Settings.h"

#include <gtest/gtest.h>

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
