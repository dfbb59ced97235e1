/*
 * Gets the real detector and forwards the picture to it; only a failure to get it becomes
 * TextRecognitionError, while detection's own errors pass unchanged.
 */
#include "Quorvel/Media/OnDemandBarcodeDetector.h"

#include "QuorvelKit/Platform/TextLineRecognizer.h"

namespace quorvel {

QList<DetectedBarcode> OnDemandBarcodeDetector::detect(const QImage& image) const
{
    const BarcodeDetector* real = nullptr;
    try {
        real = &m_real.get();
    } catch (const Error& error) {
        throw TextRecognitionError(error.description());
    }
    return real->detect(image);
}

} // namespace quorvel
