// The real program under a tray host on a virtual display of its own, with a
// usage history put in its home beforehand: the network screen's "Usage
// History…" opens the sheet over this computer's stored days (the row of
// another computer left out), and "Export CSV…" through the file dialog, a
// path typed where the user wants the file, writes those days with the same
// totals. Buttons are found on screenshots with tesseract; the program's log
// says what each click did.
#include "tests/App/NetworkTraySession.h"
#include "tests/support/ScreenText.h"

#include "QuorvelKit/Foundation/DailyNetworkUsage.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::readDeadlineMs;
using test::screenshotPath;

struct StoredDay {
    qint64 wifiDown = 0;
    qint64 wifiUp = 0;
    qint64 total() const { return wifiDown + wifiUp; }
};

QString isoDay(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate);
}

// The start of the day `daysAgo` before today, in this machine's zone (the
// program's calendar).
Date dayStart(int daysAgo)
{
    return Date::fromDateTime(QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0)));
}

// This computer's rows for the last nine days before today, yesterday's
// exactly 3.25 GiB, each naming one network; and another computer's rows,
// one on a day of ours and one on a day of its own. Returns ours by day.
QMap<QString, StoredDay> storeHistory(const QString& home)
{
    const QString folder = home + QStringLiteral("/data/group.com.quorvel.shared");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto opened = NetworkUsageDatabase::open(folder + QLatin1Char('/') + QLatin1String(NetworkUsageStore::fileName));
    EXPECT_EQ(opened.storage, SqliteDatabase::Storage::file);
    NetworkUsageDatabase file(std::move(opened.database));
    QMap<QString, StoredDay> ours;
    for (int daysAgo = 1; daysAgo <= 9; ++daysAgo) {
        const StoredDay day = daysAgo == 1 ? StoredDay{3'221'225'472, 268'435'456} // 3 GiB + 256 MiB
                                           : StoredDay{daysAgo * 700'000'001LL, daysAgo * 31'000'007LL};
        DailyNetworkUsage row(QUuid::createUuid(), dayStart(daysAgo), day.wifiDown, day.wifiUp, 0, 0, std::nullopt,
                              std::nullopt, std::nullopt, std::nullopt);
        row.setNetworkBreakdown({{QStringLiteral("Quorvelnet"), day.total()}});
        EXPECT_TRUE(file.insert(row));
        ours.insert(isoDay(daysAgo), day);
    }
    for (int daysAgo : {2, 12})
        EXPECT_TRUE(file.insert(DailyNetworkUsage(QUuid::createUuid(), dayStart(daysAgo), 990'000'000'000, 0, 0, 0,
                                                  QStringLiteral("Other Computer"), std::nullopt,
                                                  QStringLiteral("OTHER-SERIAL"), std::nullopt)));
    return ours;
}

// The CSV's rows by day: downloaded and uploaded over Wi-Fi, and the total.
QMap<QString, QList<qint64>> readCSV(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QList<qint64>> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        if (cells.size() == 6)
            rows.insert(cells[0], {cells[1].toLongLong(), cells[2].toLongLong(), cells[5].toLongLong()});
    }
    return rows;
}

} // namespace

TEST(NetworkUsageEndToEnd, TheSheetShowsTheStoredDaysAndExportsThemWhereTheUserChose)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"),
                                                QStringLiteral("openbox"), QStringLiteral("xdotool"),
                                                QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"),
                                                QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::NetworkSession session;
    const QMap<QString, StoredDay> stored = storeHistory(session.home());
    const QString exported = session.home() + QStringLiteral("/Reports/usage for December.csv");
    QDir().mkpath(session.home() + QStringLiteral("/Reports"));
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openNetworkScreen(why);
    ASSERT_TRUE(popover) << why;
    const QString display = session.display();
    const QPoint middle = popover->frame.center();
    // A popover that lost the focus and closed comes back on the screen it showed.
    const auto reopened = [&] { return session.reopen(); };
    const auto clickWords = [&](const QString& first, const QString& second, const QString& shotName,
                                const std::function<bool()>& done) {
        return session.clickWords(*popover, first, second, shotName, done);
    };

    const QString shown = QStringLiteral("usage sheet shows");
    ASSERT_TRUE(clickWords(QStringLiteral("Usage"), QStringLiteral("History"), QStringLiteral("usage-network-screen.png"),
                           [&] { return session.logCount(shown) > 0; }))
        << "the network screen's usage history did not open: " << session.log().toStdString();
    // The strip's "Yesterday" is this computer's stored row for yesterday.
    const QString sheetShot = screenshotPath(QStringLiteral("usage-sheet.png"));
    ASSERT_EQ(Format::bytes(quint64(stored.value(isoDay(1)).total())), QStringLiteral("3.25 GiB"));
    session.scroll(middle, 4, 20);
    EXPECT_TRUE(test::waitUntil([&] {
        return reopened() && test::capture(display, popover->id, sheetShot)
               && test::findWord(test::readWords(sheetShot), QStringLiteral("3.25")).has_value();
    }, readDeadlineMs)) << "the sheet does not show yesterday's stored 3.25 GiB";

    // "Export CSV…" asks where; the path is typed into the dialog's name field.
    const auto dialog = [&] {
        return session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                QStringLiteral("^Export CSV$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    ASSERT_TRUE(clickWords(QStringLiteral("Export"), QStringLiteral("CSV"), QStringLiteral("usage-sheet-export.png"),
                           [&] { return dialog().size() == 1; }))
        << "no save dialog came up: " << session.log().toStdString();
    const QString dialogId = dialog().first();
    session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialogId});
    session.key(QStringLiteral("ctrl+a"));
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), exported});
    // The dialog as the user sees it before saving: the typed path over its buttons.
    const QString dialogShot = screenshotPath(QStringLiteral("usage-export-dialog.png"));
    EXPECT_TRUE(test::waitUntil([&] {
        return test::capture(display, dialogId, dialogShot)
               && test::findWholeWord(test::readWords(dialogShot), QStringLiteral("Cancel")).has_value();
    }, readDeadlineMs)) << "the save dialog never drew";
    const QString written = QStringLiteral("usage exported");
    // Return saves. Should the name field's completion list be open, it takes
    // a Return of its own: the key is pressed again while the dialog stays.
    ASSERT_TRUE(test::waitUntil([&] {
        if (!dialog().isEmpty())
            session.key(QStringLiteral("Return"));
        return session.waitForLog(written, 1, 3000);
    }, actionDeadlineMs)) << "the dialog wrote nothing: " << session.log().toStdString();

    // The file holds this computer's days with their totals, and not the other computer's.
    const QMap<QString, QList<qint64>> rows = readCSV(exported);
    qint64 csvTotal = 0;
    qint64 storedTotal = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        ASSERT_TRUE(rows.contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(rows.value(it.key()), (QList<qint64>{it->wifiDown, it->wifiUp, it->total()})) << it.key().toStdString();
        csvTotal += rows.value(it.key()).value(2);
        storedTotal += it->total();
    }
    EXPECT_EQ(csvTotal, storedTotal);
    EXPECT_FALSE(rows.contains(isoDay(12)));
    EXPECT_TRUE(QFileInfo::exists(exported));

    // The sheet says where the file went.
    const QString saved = screenshotPath(QStringLiteral("usage-sheet-saved.png"));
    EXPECT_TRUE(test::waitUntil([&] {
        return reopened() && test::capture(display, popover->id, saved)
               && test::findWholeWord(test::readWords(saved), QStringLiteral("Saved")).has_value();
    }, readDeadlineMs));
}

} // namespace quorvel
