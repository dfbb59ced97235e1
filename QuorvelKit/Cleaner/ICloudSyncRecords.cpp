/*
 * Turns the sync state of a cloud-drive item into text, icon, tint, sort rank and JSON, and builds
 * the status used where the drive is absent. One constant table holds a row per state; icon, tint,
 * rank and both JSON directions read it, while the display text comes from a separate switch. A
 * new state therefore needs a row, a case in the switch and, if it carries a number, a place in
 * the branches that choose between progress and text.
 */
#include "QuorvelKit/Cleaner/ICloudSyncRecords.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <array>

namespace quorvel {
namespace {

// name and payloadLabel are the JSON keys that toJson writes and fromJson looks for, so renaming
// one makes JSON written earlier unreadable.
struct CloudStateRow {
    ICloudItemState::Kind kind;
    const char* name;
    const char* payloadLabel; // nullptr: no payload
    const char* icon;
    const char* tint;
    int rank;
};

constexpr std::array<CloudStateRow, 8> cloudStateRows{{
    {ICloudItemState::Kind::synced, "synced", nullptr, "checkmark.icloud.fill", "green", 6},
    {ICloudItemState::Kind::uploading, "uploading", "progress", "arrow.up.icloud.fill", "blue", 3},
    {ICloudItemState::Kind::downloading, "downloading", "progress", "arrow.down.icloud.fill", "blue", 4},
    {ICloudItemState::Kind::stuck, "stuck", "reason", "exclamationmark.icloud.fill", "red", 0},
    {ICloudItemState::Kind::error, "error", "message", "xmark.icloud.fill", "red", 1},
    {ICloudItemState::Kind::conflict, "conflict", nullptr, "arrow.triangle.branch", "orange", 2},
    {ICloudItemState::Kind::notDownloaded, "notDownloaded", nullptr, "icloud.and.arrow.down", "secondary", 7},
    {ICloudItemState::Kind::pending, "pending", nullptr, "clock.arrow.circlepath", "secondary", 5},
}};

// Finds the row by its kind, not by position, so the rows may be reordered except for the first,
// which is the fallback for a kind without a row.
const CloudStateRow& cloudStateRow(ICloudItemState::Kind kind)
{
    for (const CloudStateRow& row : cloudStateRows) {
        if (row.kind == kind)
            return row;
    }
    return cloudStateRows.front();
}

QString cloudProgressText(const char* withProgress, const char* without, double progress)
{
    // Zero, a negative number and NaN all fail this test and give the text without a figure.
    // Otherwise the fraction is cut, not rounded: 42.9 shows 42, and 0.4 shows 0. The cap at 1e15
    // keeps the cast to qint64 in range even for infinity.
    if (progress > 0)
        return kit::tr(withProgress, {QString::number(static_cast<qint64>(std::trunc(std::min(progress, 1e15))))});
    return kit::tr(without);
}

} // namespace

QString ICloudItemState::displayName() const
{
    switch (kind) {
    case Kind::synced: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Synced"));
    case Kind::uploading:
        return cloudProgressText(QT_TRANSLATE_NOOP("Quorvel", "Uploading (%@%)"), QT_TRANSLATE_NOOP("Quorvel", "Uploading…"),
                                 progress);
    case Kind::downloading:
        return cloudProgressText(QT_TRANSLATE_NOOP("Quorvel", "Downloading (%@%)"),
                                 QT_TRANSLATE_NOOP("Quorvel", "Downloading…"), progress);
    case Kind::stuck: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stuck: %@"), {text});
    case Kind::error: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Error: %@"), {text});
    case Kind::conflict: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Conflict Detected"));
    case Kind::notDownloaded: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "In Cloud (Not Downloaded)"));
    case Kind::pending: break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pending Sync"));
}

QString ICloudItemState::icon() const
{
    return QString::fromLatin1(cloudStateRow(kind).icon);
}

QString ICloudItemState::tintColorName() const
{
    return QString::fromLatin1(cloudStateRow(kind).tint);
}

int ICloudItemState::sortRank() const
{
    return cloudStateRow(kind).rank;
}

QJsonObject ICloudItemState::toJson() const
{
    const CloudStateRow& row = cloudStateRow(kind);
    QJsonObject payload;
    if (row.payloadLabel) {
        if (kind == Kind::uploading || kind == Kind::downloading)
            payload.insert(QLatin1String(row.payloadLabel), progress);
        else
            payload.insert(QLatin1String(row.payloadLabel), text);
    }
    return QJsonObject{{QLatin1String(row.name), payload}};
}

ICloudItemState ICloudItemState::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader outer(value, path);
    // Checked before constBegin() is dereferenced, which an empty object would not allow; two keys
    // would leave the state ambiguous.
    if (outer.object().size() != 1)
        json::fail(path, QStringLiteral("expected exactly one state"));
    const QString name = outer.object().constBegin().key();
    for (const CloudStateRow& row : cloudStateRows) {
        if (name != QLatin1String(row.name))
            continue;
        const json::ObjectReader payload(outer.object().constBegin().value(), json::memberPath(path, name));
        ICloudItemState state = of(row.kind);
        if (row.kind == Kind::uploading || row.kind == Kind::downloading)
            state.progress = payload.required<double>(row.payloadLabel);
        else if (row.payloadLabel)
            state.text = payload.required<QString>(row.payloadLabel);
        return state;
    }
    // Reached when no row has this name; fail() must not return here, as the function has no value
    // to give.
    json::fail(json::memberPath(path, name), QStringLiteral("unknown state"));
}

size_t qHash(const ICloudItemState& state, size_t seed) noexcept
{
    // Hashes the three fields that the defaulted == compares, so equal states get equal hashes. A
    // field added to the struct joins == by itself but has to be added here by hand.
    return qHashMulti(seed, static_cast<int>(state.kind), state.progress, state.text);
}

QString ICloudSyncItem::formattedSize() const
{
    // A negative size counts as 0; cast directly, -1 would become 18446744073709551615.
    return Format::bytes(fileSizeBytes > 0 ? static_cast<quint64>(fileSizeBytes) : 0);
}

QString ICloudSyncItem::relativePath(const QString& home) const
{
    return cleaner::tildePath(path, home);
}

QString ICloudSyncStatus::unavailableText()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "iCloud Drive is not available on this system"));
}

ICloudSyncStatus ICloudSyncStatus::unavailable(Date scanDate)
{
    // The counts stay at their default 0 and both process ids stay empty. isAvailable defaults to
    // true, so it must be cleared here.
    ICloudSyncStatus status;
    status.isAvailable = false;
    status.isHealthy = false;
    status.lastDiagnosticSummary = unavailableText();
    status.lastScanDate = scanDate;
    return status;
}

} // namespace quorvel
