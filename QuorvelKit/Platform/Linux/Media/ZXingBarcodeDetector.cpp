#include "QuorvelKit/Platform/Linux/Media/ZXingBarcodeDetector.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

constexpr int maxLinearCodes = 16;

ZXing::ImageView lumView(const QImage& grey)
{
    return ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(grey.bytesPerLine()));
}

// The smallest upright box around `corners`: left, top, right, bottom.
std::array<int, 4> boundsOf(const ZXing::Position& corners)
{
    int left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const auto& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right, bottom};
}

// Paints the code at `corners` white. A linear code's corners span only the
// scan lines that read it, so across its bars the area reaches half the code's
// length to either side.
void whiten(QImage& grey, const ZXing::Position& corners)
{
    const auto [left, top, right, bottom] = boundsOf(corners);
    const bool across = right - left >= bottom - top; // bars stand upright
    const int reach = std::max(right - left, bottom - top) / 2 + 8;
    const int dx = across ? 8 : reach;
    const int dy = across ? reach : 8;
    const QRect area = QRect(QPoint(left - dx, top - dy), QPoint(right + dx, bottom + dy)) & grey.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(grey.scanLine(y) + area.left(), area.width(), uchar(255));
}

} // namespace

QList<DetectedBarcode> ZXingBarcodeDetector::detect(const QImage& image) const
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        throw TextRecognitionError(QStringLiteral("The picture could not be prepared for barcode detection."));
    // libzxing 1.4 stops the whole program on an assertion when, reading
    // many codes at once, it gathers one linear code from several scan lines
    // (any bar code taller than a few pixels). So matrix codes are read all
    // at once, and linear codes one at a time: each one found is whitened
    // before the next look, until none is left or one comes back again.
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Results results;
    try {
        hints.setFormats(ZXing::BarcodeFormats(ZXing::BarcodeFormat::MatrixCodes));
        results = ZXing::ReadBarcodes(lumView(grey), hints);
        hints.setFormats(ZXing::BarcodeFormats(ZXing::BarcodeFormat::LinearCodes));
        QImage rest = grey.copy();
        for (int look = 0; look < maxLinearCodes; ++look) {
            ZXing::Result linear = ZXing::ReadBarcode(lumView(rest), hints);
            if (!linear.isValid())
                break;
            const bool again = std::any_of(results.begin(), results.end(), [&](const ZXing::Result& earlier) {
                return earlier.format() == linear.format() && earlier.text() == linear.text();
            });
            if (again)
                break;
            whiten(rest, linear.position());
            results.push_back(std::move(linear));
        }
    } catch (const std::exception& error) {
        throw TextRecognitionError(QString::fromUtf8(error.what()));
    }
    const double width = grey.width();
    const double height = grey.height();
    QList<DetectedBarcode> found;
    for (const ZXing::Result& result : results) {
        if (!result.isValid() || result.contentType() == ZXing::ContentType::Binary)
            continue;
        const std::string text = result.text();
        if (text.empty())
            continue;
        const auto [left, top, right, bottom] = boundsOf(result.position());
        const QRectF box(left / width, 1.0 - bottom / height, (right - left) / width, (bottom - top) / height);
        found.append({QString::fromStdString(text), QString::fromStdString(ZXing::ToString(result.format())), box});
    }
    return found;
}

} // namespace quorvel
