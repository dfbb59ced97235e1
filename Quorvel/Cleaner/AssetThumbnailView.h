#pragma once

#include "Quorvel/Cleaner/PhotoThumbnails.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

// A photo or video of the library drawn as a picture that fills its square
// (cropped, not squeezed), clipped to rounded corners: a grey plate until the
// picture is decoded, the kind's symbol on the plate when it cannot be. It
// asks for the picture the first time it is drawn, so rows scrolled out of
// sight ask for nothing.
class AssetThumbnailView : public QWidget {
    Q_OBJECT
public:
    // `side` is the size asked of the engine; `symbol` the kind's ("photo", "video.fill").
    AssetThumbnailView(PhotoThumbnails& thumbnails, QString id, int side, QString symbol, double radius, QWidget* parent = nullptr);

    const QString& assetID() const { return m_id; }
    bool hasPicture() const { return !m_shown.isNull(); }

    // The picture filling `rect` (cropped to its aspect), else the plate with,
    // when `failed`, the symbol; clipped to corners of `radius`.
    static void paintPicture(QPainter& painter, const QRectF& rect, const QImage& picture, bool failed, const QString& symbol,
                             double radius, const QWidget* themed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<PhotoThumbnails> m_thumbnails;
    QString m_id;
    int m_side;
    QString m_symbol;
    double m_radius;
    QImage m_shown;
};

} // namespace quorvel
