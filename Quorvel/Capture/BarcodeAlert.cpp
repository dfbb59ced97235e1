#include "Quorvel/Capture/BarcodeAlert.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

BarcodeAlertFigure BarcodeAlertFigure::make(const BarcodeResult& code)
{
    BarcodeAlertFigure figure;
    figure.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "QR Code / Barcode Detected"));
    figure.message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Symbology: %@\n\nPayload:\n%@"),
                             {code.symbology(), code.payload()});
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
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("barcodeAlert"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(figure.title);
    box->setText(figure.title);
    // The payload comes from the picture: shown whole, as plain text.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(figure.message);
    QPushButton* copyButton = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Payload")), QMessageBox::AcceptRole);
    QPushButton* openButton = figure.browserURL
        ? box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open in Browser")), QMessageBox::ActionRole)
        : nullptr;
    QPushButton* done = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), QMessageBox::RejectRole);
    box->setEscapeButton(done);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [copyButton, openButton, payload = code.payload(), url = figure.browserURL, copy, open](QAbstractButton* b) {
                         if (b == copyButton && copy)
                             copy(payload);
                         else if (openButton && b == openButton && open && url)
                             open(*url);
                     });
    box->open();
}

} // namespace quorvel
