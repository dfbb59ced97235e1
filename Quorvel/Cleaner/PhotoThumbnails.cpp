/*
 * Hands out square thumbnails by id and side, loading a picture through the given source the first
 * time it is asked for. request() starts a load only for a key that is not cached, failed or
 * pending. When the future finishes, the key leaves the pending set and its picture enters the
 * cache or its key the failed set, and then arrived() is emitted. A failed key is not asked for
 * again, while a picture the cache dropped is.
 */
#include "Quorvel/Cleaner/PhotoThumbnails.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

namespace quorvel {

PhotoThumbnails::PhotoThumbnails(Source source, QObject* parent) : QObject(parent), m_source(std::move(source))
{
    m_images.setMaxCost(cacheBytes);
}

QString PhotoThumbnails::keyOf(const QString& id, int side)
{
    return id + QLatin1Char('@') + QString::number(side);
}

PhotoThumbnails::Availability PhotoThumbnails::request(const QString& id, int side)
{
    const QString key = keyOf(id, side);
    if (m_images.contains(key))
        return Availability::ready;
    if (m_failed.contains(key))
        return Availability::failed;
    if (m_pending.contains(key))
        return Availability::pending;
    if (!m_source) {
        m_failed.insert(key);
        return Availability::failed;
    }
    m_pending.insert(key);
    whenFinished(m_source(id, QSize(side, side)), this, [this, id, key](const QFuture<QImage>& future) {
        m_pending.remove(key);
        QImage picture;
        try {
            QFuture<QImage> finished = future;
            // Rethrows an exception stored in the future; the catch leaves the picture null, which
            // counts as failed.
            finished.waitForFinished();
            if (finished.resultCount() > 0)
                picture = finished.result();
        } catch (...) {
        }
        if (picture.isNull()) {
            m_failed.insert(key);
        } else {
            const qsizetype bytes = std::max<qsizetype>(picture.sizeInBytes(), 1);
            m_images.insert(key, new QImage(std::move(picture)), bytes);
        }
        emit arrived(id);
    });
    return Availability::pending;
}

QImage PhotoThumbnails::image(const QString& id, int side) const
{
    const QImage* found = m_images.object(keyOf(id, side));
    return found ? *found : QImage();
}

} // namespace quorvel
