#pragma once

#include "QuorvelKit/Platform/ClipboardSource.h"

#include <QObject>
#include <QPointer>

class QClipboard;

namespace quorvel {

// The desktop's clipboard through Qt. Every QClipboard::changed of the
// clipboard (not the primary selection) counts one change and calls the
// change handler; on X11 Qt hears of other programs' copies through XFixes
// while it has no focus, so the handler hears of every copy. Elsewhere (a Wayland session) the program learns
// of nothing copied in the background, and capture says it needs X11. MIME
// types stand for the pasteboard's types: text/plain, text/rtf, text/uri-list
// and the image types Qt reads. Main thread only.
class QtClipboardSource final : public QObject, public ClipboardSource {
    Q_OBJECT
public:
    // `clipboard`: the application's (QGuiApplication::clipboard()) when null.
    explicit QtClipboardSource(QClipboard* clipboard = nullptr, QObject* parent = nullptr);

    std::optional<QString> captureUnavailableReason() const override;
    qint64 changeCount() const override { return m_changeCount; }
    void setChangeHandler(std::function<void()> handler) override { m_changeHandler = std::move(handler); }
    ClipboardContent read() override;
    void write(const ClipboardWrite& content) override;

    // Whether Qt runs on X11 (the xcb platform), where copies made in other
    // programs are announced.
    static bool hearsBackgroundCopies();

private:
    QPointer<QClipboard> m_clipboard;
    qint64 m_changeCount = 0;
    std::function<void()> m_changeHandler;
};

} // namespace quorvel
