#pragma once

#include <QImage>
#include <QWidget>

namespace quorvel {

// The recording editor's preview: the picture the player shows last, as
// large as fits, centred on black. Main thread.
class RecordingPreviewSurface final : public QWidget {
    Q_OBJECT
public:
    explicit RecordingPreviewSurface(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Where the picture lies in a surface of `area`: its size scaled to fit, centred.
    static QRectF fittedRect(const QSizeF& picture, const QRectF& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace quorvel
