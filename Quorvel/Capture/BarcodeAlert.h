#pragma once

#include "QuorvelKit/Capture/BarcodeResult.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

// What the alert for a code the scan found says and offers: the code's kind
// and its whole payload as plain text, "Copy Payload", "Open in Browser" for
// a web address (http or https with a host; any other scheme, a file or a
// script address is only shown) and "Done".
struct BarcodeAlertFigure {
    QString title;
    QString message;
    std::optional<QUrl> browserURL;

    static BarcodeAlertFigure make(const BarcodeResult& code);
};

// Shows the alert over `parent` (window-modal, returns at once). `copy`
// runs for "Copy Payload", `open` for "Open in Browser".
void presentBarcodeAlert(QWidget* parent, const BarcodeResult& code, std::function<void(const QString&)> copy,
                         std::function<void(const QUrl&)> open);

} // namespace quorvel
