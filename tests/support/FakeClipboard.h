#pragma once

#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QList>

namespace quorvel::test {

// A clipboard in memory: copy() plays another program's copy, write() the
// program's own; both count one change and call the change handler.
class FakeClipboardSource final : public ClipboardSource {
public:
    std::optional<QString> unavailable;
    ClipboardContent content;
    qint64 count = 0;
    std::function<void()> changeHandler;
    QList<ClipboardWrite> writes;

    std::optional<QString> captureUnavailableReason() const override { return unavailable; }
    qint64 changeCount() const override { return count; }
    void setChangeHandler(std::function<void()> handler) override { changeHandler = std::move(handler); }
    ClipboardContent read() override { return content; }
    void write(const ClipboardWrite& written) override
    {
        writes.append(written);
        content = ClipboardContent{};
        content.plainText = written.plainText;
        content.rtfData = written.rtfData;
        content.urls = written.urls;
        changed();
    }

    void copy(ClipboardContent copied)
    {
        content = std::move(copied);
        changed();
    }
    void changed()
    {
        ++count;
        if (changeHandler)
            changeHandler();
    }
    void copyText(const QString& text, QStringList types = {QStringLiteral("text/plain")})
    {
        ClipboardContent copied;
        copied.types = std::move(types);
        copied.plainText = text;
        copy(std::move(copied));
    }
};

// The application in front, and a record of activations and keystrokes.
class FakeFrontmostApplicationControl final : public FrontmostApplicationControl {
public:
    std::optional<QString> unavailable;
    std::optional<FrontmostApplication> front;
    // The program that owns the clipboard (made the last copy).
    std::optional<FrontmostApplication> owner;
    // The last window of another program seen in front.
    std::optional<FrontmostApplication> lastForeign;
    QList<FrontmostApplication> activations;
    int pasteKeystrokes = 0;
    // Whether the window manager honours an activation at once.
    bool activationRaises = true;

    std::optional<QString> unavailableReason() override { return unavailable; }
    std::optional<FrontmostApplication> frontmostApplication() override { return front; }
    std::optional<FrontmostApplication> lastForeignApplication() override { return lastForeign; }
    std::optional<FrontmostApplication> clipboardOwner() override { return owner; }
    bool activate(const FrontmostApplication& application) override
    {
        activations.append(application);
        if (activationRaises && !unavailable)
            front = application;
        return !unavailable;
    }
    bool postPasteKeystroke() override
    {
        ++pasteKeystrokes;
        return !unavailable;
    }
};

} // namespace quorvel::test
