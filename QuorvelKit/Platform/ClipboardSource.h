#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace quorvel {

// An image on the clipboard: its size in pixels and a way to encode it as PNG
// that may run on any thread (it holds its own copy of the pixels). The
// encoder answers absent when the image cannot be encoded. `picture` gives
// the pixels themselves where the clipboard has them decoded already (empty
// or a null image: encode and decode instead).
struct ClipboardImage {
    QSize size;
    std::function<std::optional<QByteArray>()> encodePng;
    std::function<QImage()> picture;
};

// What the clipboard holds at one moment, read once per change.
struct ClipboardContent {
    QStringList types;                 // the MIME types offered, in the owner's order
    std::optional<QString> plainText;  // text/plain
    std::optional<QByteArray> rtfData; // text/rtf
    QList<QUrl> urls;                  // text/uri-list
    std::optional<ClipboardImage> image;
};

// What the program puts on the clipboard; nothing at all leaves it empty.
struct ClipboardWrite {
    std::optional<QString> plainText;
    std::optional<QByteArray> rtfData;
    QList<QUrl> urls;
    std::optional<QByteArray> pngImage;
    // Also offer the urls as files a file manager pastes (copies).
    bool copiesFiles = false;

    bool operator==(const ClipboardWrite&) const = default;
};

// The desktop's clipboard. Every change, whoever made it (this program
// included), adds one to changeCount() and then calls the change handler, so
// a watcher needs no poll. Used on the main thread.
class ClipboardSource {
public:
    virtual ~ClipboardSource() = default;

    // Why this session tells a program in the background nothing of the
    // clipboard's changes (a Wayland session without X11); absent when it does.
    virtual std::optional<QString> captureUnavailableReason() const = 0;
    virtual qint64 changeCount() const = 0;
    // Called after each change from now on; an empty one calls nothing. One
    // handler at a time: a new one replaces the last.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
    virtual ClipboardContent read() = 0;
    // Replaces the whole content: one change.
    virtual void write(const ClipboardWrite& content) = 0;
};

} // namespace quorvel
