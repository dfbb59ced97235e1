#pragma once

#include <QRectF>
#include <QString>
#include <QUuid>

namespace quorvel {

// One barcode or QR code found in a picture. `boundingBox` is normalised:
// fractions of the picture's width and height, origin at its bottom-left
// corner. Every value made gets a fresh id.
class BarcodeResult {
public:
    BarcodeResult(QString payload, QString symbology, QRectF boundingBox)
        : m_payload(std::move(payload)), m_symbology(std::move(symbology)), m_boundingBox(boundingBox)
    {
    }

    const QUuid& id() const { return m_id; }
    const QString& payload() const { return m_payload; }
    const QString& symbology() const { return m_symbology; }
    const QRectF& boundingBox() const { return m_boundingBox; }

private:
    QUuid m_id = QUuid::createUuid();
    QString m_payload;
    QString m_symbology;
    QRectF m_boundingBox;
};

} // namespace quorvel
