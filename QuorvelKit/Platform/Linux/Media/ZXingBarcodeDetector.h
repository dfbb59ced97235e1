#pragma once

#include "QuorvelKit/Platform/BarcodeDetector.h"

namespace quorvel {

// Barcodes through ZXing-cpp: every format, the position's corners made an
// upright rectangle, normalised and flipped to a bottom-left origin.
class ZXingBarcodeDetector final : public BarcodeDetector {
public:
    QList<DetectedBarcode> detect(const QImage& image) const override;
};

} // namespace quorvel
