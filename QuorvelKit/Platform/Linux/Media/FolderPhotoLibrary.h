#pragma once

#include "QuorvelKit/Platform/PhotoLibrary.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class SqliteDatabase;

// What a picture file says about itself, read without decoding it.
struct ImageFacts {
    int width = 0;
    int height = 0;
    std::optional<Date> takenAt; // the camera's "date taken" (EXIF)
    bool hasCameraTags = false;  // the EXIF names a camera make or model
    std::optional<double> latitude;
    std::optional<double> longitude;
};

// The photo library on Linux: the user's Pictures and Videos folders (and
// everything visible below them), indexed in SQLite so each scan re-reads
// only files whose size or modification time changed. The deleted items are
// the Trash.
//
// A picture's date is the camera's date taken, else the file's birth time,
// else its modification time; a video's is its container's creation time,
// then the same. A screenshot is a picture whose name says so, or a PNG
// without a camera in its tags. A Live Photo is a picture with a ".mov" video
// of the same name beside it; that video belongs to the photo, not to the
// videos. Identifiers are digests of the paths.
//
// Used from one thread at a time (the photo engine's executor).
class FolderPhotoLibrary final : public PhotoLibrary {
public:
    struct Options {
        QStringList folders;  // Pictures and Videos
        QString indexPath;    // the SQLite file; empty: in memory
        QTimeZone timeZone = QTimeZone::systemTimeZone(); // of camera dates without an offset
        // Moves a file to the user's Trash within a deadline (trashItemSafely); throws when it cannot.
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
    };

    static constexpr double trashTimeoutSeconds = 8.0;

    explicit FolderPhotoLibrary(Options options);
    ~FolderPhotoLibrary() override;

    PhotoAuthorizationStatus authorizationStatus() override;
    PhotoAuthorizationStatus requestAuthorization() override;
    QList<PhotoAsset> fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit) override;
    QList<PhotoAsset> fetchAssets(const QStringList& identifiers) override;
    QImage thumbnail(const PhotoAsset& asset, QSize target) override;
    void deleteAssets(const QList<PhotoAsset>& assets) override;
    void deletePairedVideos(const QList<PhotoAsset>& assets) override;
    PhotoAsset addVideo(const QString& file, const PhotoAsset& original) override;

    // Absent when the file is no picture this library reads.
    static std::optional<ImageFacts> readImageFacts(const QString& path, const QTimeZone& timeZone);
    // The picture decoded (HEIC through libheif), turned upright, fitting in `target` when it is valid.
    static QImage decodeImage(const QString& path, QSize target = {});
    static bool isScreenshotName(const QString& fileName);
    static QString identifierOf(const QString& path);

private:
    struct Row;
    static PhotoAsset assetOf(const Row& row, PhotoMediaType type, PhotoResource::Kind kind);
    void refresh();
    QList<PhotoAsset> allAssets();
    void trash(const QString& path);

    Options m_options;
    std::unique_ptr<SqliteDatabase> m_database;
};

} // namespace quorvel
