#pragma once

#include "QuorvelKit/Foundation/ClipboardItemType.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace quorvel {

// One entry of the clipboard history. The record computes and validates
// nothing; the clipboard monitor fills it and the vault maps it to its columns
// (it has no JSON form). Only isPinned and createdAt change after capture.
//
// Everything here was copied by the user from another program, and may be a
// secret (type credential): never log it. plainText, previewText, colorHex,
// file names and the source names are shown as plain text only (Qt::PlainText);
// rtfData is handed back to the clipboard on paste and never rendered.
struct ClipboardItem {
    QUuid id;
    ClipboardItemType type = ClipboardItemType::text;
    std::optional<QString> plainText;
    QString previewText;
    std::optional<QByteArray> rtfData;
    std::optional<QByteArray> imageData;
    std::optional<QString> colorHex;
    std::optional<QList<QUrl>> fileURLs;
    qint64 charCount = 0;
    std::optional<QString> sourceAppName;
    std::optional<QString> sourceAppBundleID;
    bool isPinned = false;
    Date createdAt;

    bool operator==(const ClipboardItem&) const = default;
};

} // namespace quorvel
