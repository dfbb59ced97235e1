/*
 * Turns a scanned code into the texts of an alert and shows it with buttons that call back to the
 * caller. make() works out title, message and an optional web address without touching a widget;
 * presentBarcodeAlert() builds the sheet from that and adds the browser button only when there is
 * an address.
 */
#include "Quorvel/Capture/BarcodeAlert.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QPushButton>

namespace quorvel {

BarcodeAlertFigure BarcodeAlertFigure::make(const BarcodeResult& code)
{
    BarcodeAlertFigure figure;
    figure.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "QR Code / Barcode Detected"));
    figure.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Symbology: %@\n\nPayload:\n%@"),
                             {code.symbology(), code.payload()});
    // Spaces and line ends around the payload are removed for this test only; the message and the
    // copied text keep them. Strict parsing rejects a malformed address instead of repairing it.
    const QUrl url(code.payload().trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        figure.browserURL = url;
    return figure;
}

void presentBarcodeAlert(QWidget* parent, const BarcodeResult& code, std::function<void(const QString&)> copy,
                         std::function<void(const QUrl&)> open)
{
    const BarcodeAlertFigure figure = BarcodeAlertFigure::make(code);
    auto* box = new ConfirmationSheet(parent);
    box->setObjectName(QStringLiteral("barcodeAlert"));
    // The sheet deletes itself once closed, so nothing may keep its pointer beyond that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTone(ConfirmationSheet::Tone::information);
    box->setWindowTitle(figure.title);
    box->setQuestion(figure.title);
    // The payload comes from the picture: the sheet shows it whole, as plain text.
    box->setDetail(figure.message);
    QPushButton* done = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), ConfirmationSheet::Role::cancel);
    QPushButton* openButton = figure.browserURL
        ? box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open in Browser")), ConfirmationSheet::Role::other)
        : nullptr;
    QPushButton* copyButton = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Payload")), ConfirmationSheet::Role::accept);
    box->setEscapeButton(done);
    // Payload and callback are captured by value, because the click comes after this function has
    // returned and `code` may be gone.
    QObject::connect(copyButton, &QPushButton::clicked, box, [payload = code.payload(), copy] {
        if (copy)
            copy(payload);
    });
    if (openButton)
        QObject::connect(openButton, &QPushButton::clicked, box, [url = figure.browserURL, open] {
            if (open && url)
                open(*url);
        });
    box->open();
}

} // namespace quorvel
