#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace quorvel {

// The sync state of one cloud-drive item, with its payload: the progress
// of an upload or download (percent), the reason an item is stuck, or an
// error's message.
struct ICloudItemState {
    enum class Kind { synced, uploading, downloading, stuck, error, conflict, notDownloaded, pending };

    Kind kind = Kind::synced;
    double progress = 0; // uploading, downloading
    QString text;        // stuck: the reason; error: the message

    static ICloudItemState uploading(double progress) { return {Kind::uploading, progress, {}}; }
    static ICloudItemState downloading(double progress) { return {Kind::downloading, progress, {}}; }
    static ICloudItemState stuck(const QString& reason) { return {Kind::stuck, 0, reason}; }
    static ICloudItemState error(const QString& message) { return {Kind::error, 0, message}; }
    static ICloudItemState of(Kind kind) { return {kind, 0, {}}; }

    QString displayName() const;
    QString icon() const;
    QString tintColorName() const;
    // Problems first: stuck 0, error 1, conflict 2, uploading 3, downloading
    // 4, pending 5, synced 6, not downloaded 7.
    int sortRank() const;

    bool operator==(const ICloudItemState&) const = default;

    // An object with one key, the case's name, holding the payload by its
    // label ({"stuck": {"reason": "..."}}, {"synced": {}}).
    QJsonObject toJson() const;
    static ICloudItemState fromJson(const QJsonValue& value, const QString& path = {});
};

size_t qHash(const ICloudItemState& state, size_t seed = 0) noexcept;

// One inspected file or folder of the cloud drive.
struct ICloudSyncItem {
    QUuid id;
    QUrl url;
    QString path;
    QString displayName;
    QString containerName;
    qint64 fileSizeBytes = 0;
    ICloudItemState state;
    bool isUploading = false;
    bool isDownloading = false;
    double uploadPercent = 0;
    double downloadPercent = 0;
    std::optional<QString> errorMessage;
    bool hasConflict = false;
    Date lastModified;

    QString formattedSize() const;
    // The path with the home folder shown as "~".
    QString relativePath(const QString& home) const;

    bool operator==(const ICloudSyncItem&) const = default;
};

// What the last scan found.
struct ICloudSyncStatus {
    // False on a system without the cloud drive: there is no queue, and the
    // screens show unavailableText() in place of its figures.
    bool isAvailable = true;
    bool isHealthy = false;
    std::optional<qint32> birdDaemonPID;
    double birdCPUPercentage = 0;
    std::optional<qint32> clouddDaemonPID;
    double clouddCPUPercentage = 0;
    qint64 totalQueuedFilesCount = 0;
    qint64 stuckFilesCount = 0;
    qint64 uploadingFilesCount = 0;
    qint64 downloadingFilesCount = 0;
    qint64 errorFilesCount = 0;
    qint64 conflictFilesCount = 0;
    QString lastDiagnosticSummary;
    Date lastScanDate;

    // The status on a system without the cloud drive: not healthy, nothing
    // counted, the summary saying so.
    static ICloudSyncStatus unavailable(Date scanDate);
    // What the unavailable status, and every answer of the inspector, says.
    static QString unavailableText();

    bool operator==(const ICloudSyncStatus&) const = default;
};

// The outcome of one restart of the sync services.
struct ICloudResuscitationResult {
    bool isSuccess = false;
    QString message;
    QStringList restartedDaemons;
    qint64 unblockedFilesCount = 0;
    Date timestamp;

    bool operator==(const ICloudResuscitationResult&) const = default;
};

} // namespace quorvel
