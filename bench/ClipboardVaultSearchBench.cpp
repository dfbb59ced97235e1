// The clipboard vault's search over 10,000 entries, as the vault window asks
// it (a query, newest first, its 100-row page), beside the sqlite3 tool running
// the same statement with `.timer on` on the same database. The goal is a p95
// under 15 ms; both p95 figures are reported in ms. Run by hand:
//   build/test/bench/quorvel_bench --benchmark_filter='ClipboardVaultSearch'
#include "Quorvel/Clipboard/ClipboardVaultView.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

using namespace quorvel;

namespace {

constexpr int entries = 10000;

// Queries that match many entries, a few, and none: each reads the table
// until the page is full or the rows run out.
const char* const queries[] = {"invoice", "berlin 4", "ticket 9999", "no such words"};

// 10,000 text entries written as the vault writes them, pinned ones among
// them, straight into the file (the vault itself keeps only its newest
// unpinned rows).
bool fillVault(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    const QByteArray fill = QByteArrayLiteral(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QByteArray::number(entries)
        + QByteArrayLiteral(
            ") INSERT INTO clipboard_vault(id, item_type, plain_text, preview_text, char_count, is_pinned, created_at, search_index)"
            " SELECT substr(h, 1, 8) || '-' || substr(h, 9, 4) || '-' || substr(h, 13, 4) || '-' || substr(h, 17, 4)"
            " || '-' || substr(h, 21, 12), 'text', t, substr(t, 1, 80), length(t), i % 97 = 0, 1700000000 + i, lower(t)"
            " FROM (SELECT i, upper(hex(randomblob(16))) AS h, 'Ticket ' || i || ': invoice ' || (i * 7919 % 1000)"
            " || ' for Berlin ' || (i % 50) || ' office, notes ' || hex(randomblob(40)) AS t FROM n);"
            "COMMIT;");
    const bool filled = sqlite3_exec(db, fill.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return filled;
}

double p95(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

// The sqlite3 tool's times (`.timer on`, real seconds) for `rounds` rounds of
// the same queries, in ms.
std::vector<double> sqlite3Times(const QString& tool, const QString& path, int rounds)
{
    QByteArray script = QByteArrayLiteral(".timer on\n.output /dev/null\n");
    for (int round = 0; round < rounds; ++round)
        for (const char* query : queries)
            script += QByteArrayLiteral(
                          "SELECT id, item_type, plain_text, preview_text, rtf_data, image_data, color_hex, file_urls, "
                          "char_count, source_app_name, source_app_bundle_id, is_pinned, created_at FROM clipboard_vault "
                          "WHERE search_index LIKE '%")
                      + QByteArray(query) + QByteArrayLiteral("%' ORDER BY is_pinned DESC, created_at DESC LIMIT ")
                      + QByteArray::number(ClipboardVaultView::fetchLimit) + QByteArrayLiteral(";\n");
    QProcess process;
    process.start(tool, {QStringLiteral("-readonly"), path});
    process.write(script);
    process.closeWriteChannel();
    std::vector<double> times;
    if (!process.waitForFinished(600000))
        return times;
    // "Run Time: real 0.004 user 0.003 sys 0.000", on the tool's output or its error stream.
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    for (auto match = runTime.globalMatch(output); match.hasNext();)
        times.push_back(match.next().captured(1).toDouble() * 1000);
    return times;
}

} // namespace

static void BM_ClipboardVaultSearchBesideSqlite3(benchmark::State& state)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-bench-clipboard-XXXXXX"));
    const QString path = home.path() + QStringLiteral("/") + QLatin1String(ClipboardVaultEngine::fileName);
    {
        // The vault makes its schema; the entries go in with it closed.
        ClipboardVaultEngine made(path);
    }
    if (!home.isValid() || !fillVault(path)) {
        state.SkipWithError("could not make the vault");
        return;
    }
    ClipboardVaultEngine vault(path);
    if (vault.fetchItems(QStringLiteral("invoice"), std::nullopt, false, ClipboardVaultView::fetchLimit).result().size()
        != ClipboardVaultView::fetchLimit) {
        state.SkipWithError("the vault does not read the entries");
        return;
    }
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const char* query = queries[next++ % std::size(queries)];
        QElapsedTimer timer;
        timer.start();
        const QList<ClipboardItem> items =
            vault.fetchItems(QString::fromLatin1(query), std::nullopt, false, ClipboardVaultView::fetchLimit).result();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(items.size());
    }
    state.counters["entries"] = entries;
    state.counters["p95_ms"] = p95(times);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty())
        return;
    const std::vector<double> tool_times = sqlite3Times(tool, path, 25);
    if (!tool_times.empty())
        state.counters["sqlite3_p95_ms"] = p95(tool_times);
}
BENCHMARK(BM_ClipboardVaultSearchBesideSqlite3)->Unit(benchmark::kMillisecond)->Iterations(200);
