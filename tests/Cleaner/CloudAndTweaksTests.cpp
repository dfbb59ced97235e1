// The cloud-drive inspector and the hidden settings tweaks have nothing to
// act on here: they say so, report failure for every change, and a runner
// that records every tool shows that none is run.
#include "QuorvelKit/Cleaner/HiddenTweaksEngine.h"
#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QSignalSpy>

using namespace quorvel;

namespace {

class RecordingToolRunner final : public ToolRunner {
public:
    ProcessTermination run(const QString& executable, const QStringList& arguments, double) override
    {
        record(executable, arguments);
        return {};
    }
    CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments, double) override
    {
        record(executable, arguments);
        return {0, "1\n"};
    }
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    void record(const QString& executable, const QStringList& arguments)
    {
        const QMutexLocker lock(&m_mutex);
        m_calls.append(executable + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    }
    mutable QMutex m_mutex;
    QStringList m_calls;
};

template <typename T>
T finished(QFuture<T> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

TEST(HiddenTweaks, NothingIsSwitchedAndNoToolRuns)
{
    auto runner = std::make_shared<RecordingToolRunner>();
    HiddenTweaksEngine engine(runner);
    EXPECT_FALSE(HiddenTweaksEngine::isAvailable());
    EXPECT_TRUE(HiddenTweaksEngine::allTweaks().isEmpty());
    EXPECT_FALSE(HiddenTweaksEngine::unavailableReason().isEmpty());

    const TweakDefinition empty{QStringLiteral("x.empty"), TweakSection::dock, QStringLiteral("t"), QStringLiteral("s"), {}, {}};
    const TweakDefinition shadows{QStringLiteral("x.shadow"), TweakSection::screenshots, QStringLiteral("t"),
                                  QStringLiteral("s"),
                                  {{QStringLiteral("d"), QStringLiteral("k"), TweakKeyValue::ValueKind::boolValue,
                                    QStringLiteral("true"), QStringLiteral("false")}},
                                  QStringLiteral("SystemUIServer")};
    for (const TweakDefinition& tweak : {empty, shadows}) {
        EXPECT_FALSE(finished(engine.isEnabled(tweak)));
        EXPECT_FALSE(finished(engine.setEnabled(true, tweak)));
        EXPECT_FALSE(finished(engine.setEnabled(false, tweak)));
    }
    EXPECT_EQ(finished(engine.screenshotFormat()), ScreenshotFormat::png);
    EXPECT_FALSE(finished(engine.setScreenshotFormat(ScreenshotFormat::jpg)));
    EXPECT_TRUE(runner->calls().isEmpty()) << runner->calls().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(label(ScreenshotFormat::tiff), QStringLiteral("TIFF"));
    EXPECT_EQ(rawValue(TweakSection::finder), QStringLiteral("Finder"));
    EXPECT_EQ(localizedTitle(TweakSection::finder), QStringLiteral("Files")) << "user texts name this system's parts";
}

TEST(CloudSyncInspector, SaysTheDriveIsMissingNeverHealthyAndRunsNothing)
{
    auto runner = std::make_shared<RecordingToolRunner>();
    Date now = Date::fromUnixSeconds(1800000000);
    ICloudSyncResuscitatorEngine engine(runner, [&now] { return now; });
    EXPECT_FALSE(engine.status().isHealthy);
    EXPECT_FALSE(engine.status().isAvailable) << "the screens show its text in place of any queue figure";
    EXPECT_EQ(engine.status().lastDiagnosticSummary, QStringLiteral("iCloud Drive is not available on this system"));

    QSignalSpy scanning(&engine, &ICloudSyncResuscitatorEngine::isScanningChanged);
    QSignalSpy status(&engine, &ICloudSyncResuscitatorEngine::statusChanged);
    QSignalSpy items(&engine, &ICloudSyncResuscitatorEngine::itemsChanged);
    engine.scanSyncQueue();
    EXPECT_EQ(scanning.count(), 2);
    EXPECT_EQ(status.count(), 0) << "the same status at the same moment is no change";
    EXPECT_EQ(items.count(), 0);
    now = Date::fromUnixSeconds(1800000060);
    engine.scanSyncQueue();
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(engine.status(), ICloudSyncStatus::unavailable(now));
    EXPECT_TRUE(engine.items().isEmpty());
    EXPECT_FALSE(engine.isScanning());

    const ICloudResuscitationResult result = engine.resuscitateICloudSync();
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.message, QStringLiteral("iCloud Drive is not available on this system"));
    EXPECT_TRUE(result.restartedDaemons.isEmpty());
    EXPECT_EQ(engine.lastResult(), result);
    EXPECT_FALSE(engine.isResuscitating());

    ICloudSyncItem item;
    item.path = QStringLiteral("/home/u/Documents/a.txt");
    EXPECT_THROW(engine.forceEvict(item), ICloudUnavailableError);
    EXPECT_THROW(engine.forceDownload(item), ICloudUnavailableError);
    engine.revealInFinder(item);
    EXPECT_EQ(engine.diagnoseItem(item), QStringLiteral("iCloud Drive is not available on this system"));
    EXPECT_TRUE(runner->calls().isEmpty()) << runner->calls().join(QLatin1Char('\n')).toStdString();
}

TEST(CloudSyncInspector, ItemStatesReadAndCodeAsTheirCase)
{
    const QList<std::tuple<ICloudItemState, const char*, const char*, int>> states{
        {ICloudItemState::uploading(0), "Uploading…", R"({"uploading":{"progress":0}})", 3},
        {ICloudItemState::uploading(42.9), "Uploading (42%)", R"({"uploading":{"progress":42.9}})", 3},
        {ICloudItemState::downloading(1), "Downloading (1%)", R"({"downloading":{"progress":1}})", 4},
        {ICloudItemState::stuck(QStringLiteral("Upload stalled")), "Stuck: Upload stalled",
         R"({"stuck":{"reason":"Upload stalled"}})", 0},
        {ICloudItemState::error(QStringLiteral("denied")), "Error: denied", R"({"error":{"message":"denied"}})", 1},
        {ICloudItemState::of(ICloudItemState::Kind::notDownloaded), "In Cloud (Not Downloaded)", R"({"notDownloaded":{}})", 7},
        {ICloudItemState::of(ICloudItemState::Kind::pending), "Pending Sync", R"({"pending":{}})", 5},
    };
    for (const auto& [state, name, encoded, rank] : states) {
        EXPECT_EQ(state.displayName(), QString::fromUtf8(name));
        EXPECT_EQ(json::toBytes(state), QByteArray(encoded));
        EXPECT_EQ(json::fromBytes<ICloudItemState>(encoded), state) << encoded;
        EXPECT_EQ(state.sortRank(), rank) << encoded;
    }
    EXPECT_THROW(json::fromBytes<ICloudItemState>(R"({"synced":{},"pending":{}})"), DecodeError);
    EXPECT_THROW(json::fromBytes<ICloudItemState>(R"({"melted":{}})"), DecodeError);

    ICloudSyncItem item;
    item.path = QStringLiteral("/home/u/Docs/a");
    item.fileSizeBytes = -5;
    EXPECT_EQ(item.relativePath(QStringLiteral("/home/u")), QStringLiteral("~/Docs/a"));
    EXPECT_EQ(item.relativePath(QStringLiteral("/home/v")), QStringLiteral("/home/u/Docs/a"));
    ICloudSyncItem zero;
    EXPECT_EQ(item.formattedSize(), zero.formattedSize());
}

} // namespace
