#pragma once

#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace quorvel {

// One code found in a picture: its text, the detector's name of its
// symbology, and its normalised box (origin at the bottom-left corner).
struct DetectedBarcode {
    QString payload;
    QString symbology;
    QRectF boundingBox;

    bool operator==(const DetectedBarcode&) const = default;
};

// Barcode and QR-code detection over every symbology the detector knows.
// Codes whose content is not text are left out. Throws TextRecognitionError
// when detection itself fails. Any thread; blocks while it reads.
class BarcodeDetector {
public:
    virtual ~BarcodeDetector() = default;
    virtual QList<DetectedBarcode> detect(const QImage& image) const = 0;
};

} // namespace quorvel
