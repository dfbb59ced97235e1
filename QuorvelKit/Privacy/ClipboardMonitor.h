#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

class ClipboardVaultEngine;
class NotificationCenter;
class Settings;

// Watches the desktop's clipboard and keeps every new copy in the clipboard
// vault, unless it came from a program the user ignores or the secret filter
// refuses it; puts vault items back on the clipboard and pastes them into
// another window.
//
// Lives on the main thread. Between copies nothing runs: the clipboard's
// change handler schedules one look at its counter (changes in one turn of
// the event loop are taken together); reading, filtering and building an item
// happen once per change.
// Encoding an image as PNG and saving run in order on a thread of the
// monitor's own, and each save the vault accepts posts
// "Quorvel.ClipboardVault.Updated" and emits vaultUpdated() on the main thread.
// Content present when monitoring starts is never captured, and the monitor's
// own writes to the clipboard are skipped.
class ClipboardMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr const char* updatedNotification = "Quorvel.ClipboardVault.Updated";
    static constexpr const char* plainTextKey = "quorvel_clipboard_plain_text";
    static constexpr const char* ignoredAppsKey = "quorvel_clipboard_ignored_apps";
    static constexpr int pasteKeystrokeDelayMs = 120;
    // How long a paste waits for the target window to be the active one.
    static constexpr int activationWaitMs = 500;
    static constexpr int activationPollMs = 20;
    static constexpr int previewCharacters = 200;

    struct Dependencies {
        ClipboardSource& clipboard;
        FrontmostApplicationControl& frontmost;
        ClipboardVaultEngine& vault;
        Settings& settings;
        NotificationCenter& notifications;
        std::function<Date()> clock; // default: Date::now
    };

    explicit ClipboardMonitor(Dependencies dependencies, QObject* parent = nullptr);
    ~ClipboardMonitor() override;

    bool isMonitoring() const { return m_monitoring; }
    // Why copies cannot be captured in this session; absent when they can.
    std::optional<QString> captureUnavailableReason() const;
    // Starts listening; does nothing while monitoring or when capture is unavailable.
    void startMonitoring();
    void stopMonitoring();
    void toggleMonitoring();

    bool pasteAsPlainText() const { return m_pasteAsPlainText; }
    void setPasteAsPlainText(bool plain);
    const QStringList& ignoredBundleIDs() const { return m_ignoredBundleIDs; }
    // False for an absent or empty id, else whether the list holds it exactly.
    bool isAppIgnored(const std::optional<QString>& bundleID) const;
    // Removes the id's first occurrence when listed, else appends it; saved at once.
    void toggleIgnoreApp(const QString& bundleID);

    // The kind of a copied text: text, credential, code, link or color.
    static ClipboardItemType classifyTextType(const QString& text);

    // Puts the item on the clipboard, without its rich text in plain mode
    // (`forcePlainText`, else the setting). An item without the payload its
    // kind needs leaves the clipboard empty.
    void copyOnly(const ClipboardItem& item, std::optional<bool> forcePlainText = std::nullopt);
    // What a view says when an item was only copied: the user pastes it.
    static QString copiedOnlyNotice();
    // copyOnly(), then brings `target` to the front and, once the desktop
    // reports its window as the active one (within activationWaitMs), types
    // Ctrl+V into it 0.12 s later. Without a target nothing is typed: a
    // keystroke would land in whatever window happens to be in front. Answers
    // why it cannot paste (the item is on the clipboard all the same), absent
    // when it waits for the target; pasteFinished() then tells how it ended.
    // A new paste replaces one still waiting.
    std::optional<QString> pasteItem(const ClipboardItem& item, const std::optional<FrontmostApplication>& target,
                                     std::optional<bool> forcePlainText = std::nullopt);

    // The look a change schedules: captures the clipboard when its counter moved.
    void poll();

    // The items a capture stores, without id, time and source (pure).
    static ClipboardItem fileItem(const QList<QUrl>& urls);
    static ClipboardItem imageItem(QSize size, const std::optional<QByteArray>& png);
    // Absent when the text is empty once trimmed.
    static std::optional<ClipboardItem> textItem(const QString& text, const std::optional<QByteArray>& rtf);

signals:
    void monitoringChanged(bool monitoring);
    void pasteAsPlainTextChanged(bool plain);
    void ignoredBundleIDsChanged(const QStringList& ids);
    // The vault accepted a capture.
    void vaultUpdated();
    // A paste that waited for its target ended: typed, or copied only because
    // the target did not come to the front in time.
    void pasteFinished(bool typed);

private:
    void captureClipboard();
    bool targetIsActive() const;
    void checkActivation();
    void typePaste();
    void endPaste(bool typed);
    // Builds the item on the monitor's thread, stamps it and saves it there,
    // in capture order.
    void store(std::function<std::optional<ClipboardItem>()> build, const std::optional<FrontmostApplication>& source);
    // Whom an entry is credited to: the clipboard's owner (this program named
    // as itself), none when the owner is not known.
    static std::optional<FrontmostApplication> copiedBy(std::optional<FrontmostApplication> owner);

    Dependencies m_deps;
    qint64 m_changeCount = 0;
    bool m_monitoring = false;
    QTimer m_changed; // single shot: one look per turn of the event loop
    bool m_pasteAsPlainText = false;
    QStringList m_ignoredBundleIDs;
    // Set when the monitor writes to the clipboard: that one change is not captured.
    bool m_isProgrammaticPaste = false;
    // The target of the paste in progress; absent when none waits.
    std::optional<FrontmostApplication> m_pasteTarget;
    QElapsedTimer m_activationClock;
    QTimer m_activationPoll;
    QTimer m_pasteKeystroke;
    // Last member: its queued saves finish before the rest goes.
    SerialExecutor m_captures{QStringLiteral("com.quorvel.clipboardMonitor"), "clip-capture"};
};

} // namespace quorvel
