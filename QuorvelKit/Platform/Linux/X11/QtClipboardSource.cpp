/*
 * Turns Qt's clipboard into ClipboardContent values and back, and counts its changes. The
 * constructor's connection raises the counter and then calls the handler, which gets no data, so a
 * listener fetches the content through read(). Whether copies from other programs are heard
 * depends on the platform name, which captureUnavailableReason() checks. Without a clipboard,
 * read() gives empty content and write() does nothing.
 */
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace quorvel {
namespace {

// The name that read() prefers and the one write() offers; the other is accepted on reading alone.
const QString rtfMimeType = QStringLiteral("text/rtf");
const QString legacyRtfMimeType = QStringLiteral("application/rtf");

} // namespace

QtClipboardSource::QtClipboardSource(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard ? clipboard : QGuiApplication::clipboard())
{
    if (m_clipboard) {
        connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode != QClipboard::Clipboard)
                return;
            // Counted before the handler runs, so a handler that asks changeCount() sees the new
            // number.
            ++m_changeCount;
            if (m_changeHandler)
                m_changeHandler();
        });
    }
}

bool QtClipboardSource::hearsBackgroundCopies()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::optional<QString> QtClipboardSource::captureUnavailableReason() const
{
    if (!m_clipboard || !hearsBackgroundCopies())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard capture needs an X11 session"));
    return std::nullopt;
}

ClipboardContent QtClipboardSource::read()
{
    ClipboardContent content;
    if (!m_clipboard)
        return content;
    const QMimeData* data = m_clipboard->mimeData(QClipboard::Clipboard);
    if (!data)
        return content;
    content.types = data->formats();
    if (data->hasText())
        content.plainText = data->text();
    if (data->hasFormat(rtfMimeType))
        content.rtfData = data->data(rtfMimeType);
    else if (data->hasFormat(legacyRtfMimeType))
        content.rtfData = data->data(legacyRtfMimeType);
    if (data->hasUrls())
        content.urls = data->urls();
    // File URLs win over an image: when both are offered, the picture is not fetched.
    if (content.urls.isEmpty() && data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull()) {
            // The closure holds its own (shared, read-only) copy of the pixels,
            // so it may encode on any thread.
            content.image = ClipboardImage{image.size(), [image]() -> std::optional<QByteArray> {
                                               QByteArray png;
                                               QBuffer buffer(&png);
                                               if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
                                                   return std::nullopt;
                                               return png;
                                           },
                                           [image] { return image; }};
        }
    }
    return content;
}

void QtClipboardSource::write(const ClipboardWrite& content)
{
    if (!m_clipboard)
        return;
    auto* data = new QMimeData;
    if (!content.urls.isEmpty())
        data->setUrls(content.urls);
    if (content.copiesFiles && !content.urls.isEmpty()) {
        // The file managers' own form of copied files: an operation, then one URL a line.
        QByteArray files("copy");
        for (const QUrl& url : content.urls)
            files += '\n' + url.toEncoded();
        data->setData(QStringLiteral("x-special/gnome-copied-files"), files);
    }
    if (content.pngImage) {
        QImage image;
        // Bytes that do not decode as PNG leave the image out, and the other forms are still
        // written.
        if (image.loadFromData(*content.pngImage, "PNG"))
            data->setImageData(image);
    }
    if (content.plainText)
        data->setText(*content.plainText);
    if (content.rtfData)
        data->setData(rtfMimeType, *content.rtfData);
    m_clipboard->setMimeData(data, QClipboard::Clipboard); // the clipboard takes the data
}

} // namespace quorvel
