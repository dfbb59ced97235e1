#pragma once

#include "Quorvel/Clipboard/ClipboardHistoryQuery.h"
#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace quorvel {

class ClipboardChips;
class ClipboardEmptyState;
class ClipboardMonitor;
class ClipboardRow;
class ClipboardVaultEngine;
class ConfirmationSheet;
class PopoverDismissGuard;
class Settings;

// The clipboard tray icon's quick view, 380 × 470: a search field with
// capture, plain-text, mask and vault buttons, the chips, the newest 120
// matching entries and a footer with the count or a short message, the
// switch that ignores the window's program the user came from, and
// "Clear History". A click on an entry pastes it into that window; with Alt
// held (or the row's copy button) it is only copied. Ctrl+1 to Ctrl+9 paste
// the first nine. Image entries show their picture once a worker thread has
// decoded it (their symbol until then, and for good when it cannot be). The
// tray icon's controller makes one and keeps it, so the search and chips
// survive closing the quick view. Main thread only.
class ClipboardMenuBarPopoverView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fetchLimit = 120;
    static constexpr int statusMessageMs = 2000;
    static constexpr QSize viewSize{380, 470};

    struct Dependencies {
        ClipboardVaultEngine* vault = nullptr;
        ClipboardMonitor* monitor = nullptr;
        Settings* settings = nullptr;
        // The window the quick view was opened from (none when unknown).
        std::function<std::optional<FrontmostApplication>()> previousApp;
        // Closes the quick view and pastes into that window; answers a notice
        // when the entry could only be copied.
        std::function<std::optional<QString>(const ClipboardItem&)> paste;
        std::function<void()> openVault;
        // Held while the quick view asks a question in a window of its own.
        PopoverDismissGuard* dismissGuard = nullptr;
        std::function<Date()> clock; // default: now
    };

    explicit ClipboardMenuBarPopoverView(Dependencies dependencies, QWidget* parent = nullptr);

    ClipboardHistoryQuery& query() { return m_query; }
    const QList<ClipboardItem>& items() const { return m_query.items(); }
    QList<ClipboardRow*> rows() const;
    void setSearchText(const QString& text);
    bool masksCredentials() const { return m_masked; }
    void setMasksCredentials(bool masked);
    // The footer: the count, or the message of the last 2 s.
    QString footerText() const;
    QString emptyStateText() const;
    // The ignore switch's text; empty while it is hidden.
    QString ignoreText() const;
    // Whether the badges of the listed images still wait for their decode.
    bool decodesThumbnails() const { return !m_thumbnailsDecoding.isEmpty(); }

    void reload();
    // A click on a row, with the modifiers held.
    void activateRow(const ClipboardItem& item, Qt::KeyboardModifiers modifiers);
    void pasteRow(int position);
    void clearHistory();
    ConfirmationSheet* clearQuestion() const { return m_question; }
    // Shows a message in the footer for 2 s.
    void showStatusBanner(const QString& text);
    // Redraws what depends on the window the quick view came from.
    void refreshTarget();

signals:
    void listShown();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    // The wheel over the chips scrolls them sideways: the strip is wider
    // than the quick view and has no scroll bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QVBoxLayout* layout);
    void showList();
    void refreshFooter();
    void refreshButtons();
    void afterChange(QFuture<bool> change);
    void showThumbnail(ClipboardRow* row);

    Dependencies m_deps;
    ClipboardHistoryQuery m_query;
    bool m_masked = true;
    QString m_banner;
    QTimer m_bannerTimer;

    QLineEdit* m_search = nullptr;
    QToolButton* m_capture = nullptr;
    QToolButton* m_plain = nullptr;
    QToolButton* m_mask = nullptr;
    ClipboardChips* m_chips = nullptr;
    QScrollArea* m_chipsScroll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    ClipboardEmptyState* m_empty = nullptr;
    QLabel* m_footer = nullptr;
    QPushButton* m_ignore = nullptr;
    QPushButton* m_clear = nullptr;
    ConfirmationSheet* m_question = nullptr;
    // The listed images' badges by entry (a null image: it could not be
    // decoded), and those a worker is still decoding.
    QHash<QUuid, QImage> m_thumbnails;
    QSet<QUuid> m_thumbnailsDecoding;
};

} // namespace quorvel
