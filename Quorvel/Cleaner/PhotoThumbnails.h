#pragma once

#include <QCache>
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>

namespace quorvel {

// The photo cleaner's thumbnails: asked of the engine (decoded on its thread)
// the first time a view draws them, kept in a cache of the most recently used
// (bounded by their bytes), and announced when they arrive. A picture that
// did not decode is remembered as such, so its view shows the kind's symbol.
// Main thread; one per pane.
class PhotoThumbnails : public QObject {
    Q_OBJECT
public:
    using Source = std::function<QFuture<QImage>(const QString& id, QSize target)>;
    enum class Availability { pending, ready, failed };

    // The cache holds at most this many bytes of pictures.
    static constexpr qsizetype cacheBytes = 48 * 1024 * 1024;

    explicit PhotoThumbnails(Source source, QObject* parent = nullptr);

    // The picture of `id` at `side` × `side`, asking for it when it is not here yet.
    Availability request(const QString& id, int side);
    // Null until it arrived (and after it left the cache; request() then asks again).
    QImage image(const QString& id, int side) const;

signals:
    void arrived(const QString& id);

private:
    static QString keyOf(const QString& id, int side);

    Source m_source;
    QCache<QString, QImage> m_images;
    QSet<QString> m_pending;
    QSet<QString> m_failed;
};

} // namespace quorvel
