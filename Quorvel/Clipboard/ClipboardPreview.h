#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"

#include <QImage>
#include <QSize>
#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace quorvel {

// The vault's preview of one entry, by kind: its text (monospaced for code
// and credentials, bullets for a masked credential), "Open in Browser" for an
// http or https link, a colour's swatch with "Copy Hex", an image, or the
// files' names with an icon chosen by their type. Images are decoded on a
// worker thread, scaled while reading and with a bound on the memory a
// decode may take; until one is ready (and when it fails) the kind's symbol
// stands in. Files are never opened or read: their icon comes from the name.
// Main thread only.
class ClipboardPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int imageHeight = 220;
    // The most a decode may allocate, in megabytes.
    static constexpr int decodeLimitMb = 64;

    explicit ClipboardPreview(QWidget* parent = nullptr);

    void showItem(const std::optional<ClipboardItem>& item, bool maskCredentials);
    // The decoded preview and its size in pixels; absent while decoding or when it failed.
    const std::optional<QImage>& image() const { return m_image; }
    bool isDecoding() const { return m_decoding; }

    struct Decoded {
        QImage image;     // scaled to fit the preview
        QSize pixelSize;  // the image's own size
    };
    // Decodes `data` scaled to at most `bound`, refusing images whose
    // decoding would need more than decodeLimitMb; absent when it cannot.
    static std::optional<Decoded> decode(const QByteArray& data, QSize bound);
    // A square badge of `data`: scaled until its shorter side is `side`
    // pixels (never enlarged), then its middle cut out; the same memory
    // bound applies. Absent when it cannot be decoded.
    static std::optional<QImage> thumbnail(const QByteArray& data, int side);

signals:
    void openLink(const QUrl& url);
    void copyHex(const QString& hex);

private:
    void clear();
    void showText(const QString& text, bool monospaced);
    void showImage(const QByteArray& data);

    QVBoxLayout* m_layout = nullptr;
    quint64 m_generation = 0;
    bool m_decoding = false;
    std::optional<QImage> m_image;
    QLabel* m_imageLabel = nullptr;
    QLabel* m_imageCaption = nullptr;
};

} // namespace quorvel
