// The rows of the network usage database, as the store reads, merges and
// reports them: the file is shared with the widget program and outlives
// versions of both.
#include "FuzzSupport.h"
#include "SqliteCells.h"

#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Stores/NetworkUsageDatabase.h"
#include "QuorvelKit/Stores/NetworkUsageStore.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QTemporaryDir>
#include <QTimeZone>

using namespace quorvel;

namespace {

// Fills a usage database with up to six rows of mostly arbitrary cells, then builds a store on the
// same file, accumulates one sample, flushes it and reads the totals back. No result is compared,
// so a failure shows only as a crash, hang or sanitizer report. Clock, identity and network name
// are fixed.
constexpr int columnCount = 10;
// 16 December 2026, 12:00 UTC, in seconds since 1 January 2001.
constexpr double noon = 819'115'200.0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(fuzz::scratchFolderTemplate());
    const QString path = folder.filePath(QStringLiteral("NetworkUsage.store"));
    fuzz::removeDatabaseFiles(path);

    FuzzedDataProvider input(data, size);
    const QTimeZone utc = QTimeZone::utc();
    const Date now(noon);
    // Noon less 43'200 seconds gives 819'072'000, which the lambda below binds as the day.
    const Date today = NetworkUsageSummary::startOfDay(now, utc);
    {
        // The scope ends this connection before the store is built on the same path.
        auto opened = NetworkUsageDatabase::open(path);
        if (!opened.database)
            return 0;
        // Only columns 2 (day) and 9 (deviceSerial) draw the extra bool; when it is false, the
        // cell gets a value of any storage class.
        fuzz::insertAnyRows(*opened.database,
                            "INSERT INTO DailyNetworkUsage (id, day, wifiDownloaded, wifiUploaded, cellularDownloaded,"
                            " cellularUploaded, deviceModel, deviceName, deviceSerial, networkBreakdownJSON)"
                            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10);",
                            columnCount, input, [&](SqliteStatement& insert, int, int column) {
                                // Most rows are this computer's rows of today, so the merge sees them.
                                if (column == 2 && input.ConsumeBool())
                                    insert.bindDouble(column, today.secondsSinceReferenceDate());
                                else if (column == 9 && input.ConsumeBool())
                                    insert.bindText(column, QStringLiteral("SERIAL"));
                                else
                                    return false;
                                return true;
                            });
    }

    NetworkUsageStore::Dependencies deps;
    deps.clock = [now] { return now; };
    // The serial must equal the one bound to column 9 above, or those rows would belong to another
    // computer.
    deps.identity = [] { return NetworkUsageStore::DeviceIdentity{QStringLiteral("Model"), QStringLiteral("SERIAL"), {}}; };
    deps.currentNetworkName = [] { return QStringLiteral("Wi-Fi: Home"); };
    NetworkUsageStore store(path, deps);
    NetworkSample sample;
    // Counters span all 64 bits, more than SQLite's signed integers hold, and are 0 once the input
    // is used up.
    sample.receivedBytes = input.ConsumeIntegral<quint64>();
    sample.sentBytes = input.ConsumeIntegral<quint64>();
    sample.cellularReceivedBytes = input.ConsumeIntegral<quint64>();
    sample.cellularSentBytes = input.ConsumeIntegral<quint64>();
    // Each call is waited for, so the flush starts after the sample is handled.
    store.accumulate(sample, std::nullopt, now, utc).waitForFinished();
    store.flush().waitForFinished();
    (void)store.dailyTotals(31).result();
    (void)store.todayTotal(now, utc).result();
    return 0;
}
