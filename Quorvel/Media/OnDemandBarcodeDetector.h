#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/BarcodeDetector.h"

namespace quorvel {

// The code detector, made on the first request (opening the media module).
// While it cannot be made, detection throws TextRecognitionError saying why.
class OnDemandBarcodeDetector final : public BarcodeDetector {
public:
    explicit OnDemandBarcodeDetector(OnFirstUse<BarcodeDetector>::Maker maker) : m_real(std::move(maker)) {}

    QList<DetectedBarcode> detect(const QImage& image) const override;

private:
    OnFirstUse<BarcodeDetector> m_real;
};

} // namespace quorvel
