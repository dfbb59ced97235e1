/*
 * Finds barcodes in a picture and returns the text, format name and bounding box of each. The
 * picture is turned into 8-bit grey, which ZXing reads in place, and results without usable text
 * are dropped. Failures of either step reach the caller as TextRecognitionError.
 */
#include "QuorvelKit/Platform/Linux/ZXingBarcodeDetector.h"

// Has to precede the ZXing headers: it makes text() return a UTF-8 std::string, as used below.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace quorvel {

QList<DetectedBarcode> ZXingBarcodeDetector::detect(const QImage& image) const
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        throw TextRecognitionError(QStringLiteral("The picture could not be prepared for barcode detection."));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Any);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Results results;
    try {
        // Qt pads rows to four bytes, so the stride is passed: a 101 pixel wide picture has 104
        // bytes per row.
        results = ZXing::ReadBarcodes(ZXing::ImageView(grey.constBits(), grey.width(), grey.height(),
                                                       ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine())),
                                      hints);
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
        const auto& corners = result.position();
        // Corners of a rotated code come in no useful order, so the box spans their extremes.
        int left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
        for (const auto& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // Fractions of the picture with the origin at the bottom left: in 200 x 100 pixels, x 20
        // to 60 and y 10 to 30 give (0.1, 0.7, 0.2, 0.2).
        const QRectF box(left / width, 1.0 - bottom / height, (right - left) / width, (bottom - top) / height);
        found.append({QString::fromStdString(text), QString::fromStdString(ZXing::ToString(result.format())), box});
    }
    return found;
}

} // namespace quorvel
