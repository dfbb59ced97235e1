#pragma once

#include "Quorvel/Clipboard/ClipboardHistoryQuery.h"
#include "QuorvelKit/Foundation/ClipboardItem.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace quorvel {

class ClipboardChips;
class ClipboardEmptyState;
class ClipboardMonitor;
class ClipboardPreview;
class ClipboardRow;
class ClipboardVaultEngine;
class ConfirmationSheet;
class Settings;

// The clipboard vault's browser, 680 × 460: a search field and the chips
// above, the newest 50 matching entries on the left, the selected entry's
// preview with pin, delete and paste on the right, and a bar below with the
// capture state and "Clear All". Ctrl+1 to Ctrl+9 paste the first nine
// entries, Ctrl+P pins or unpins the selected one, Return pastes it and
// Escape hides the window. Credentials show as bullets until the user shows
// them (the choice is kept). Clearing asks first, saying how many entries
// go. Main thread only; the window controller keeps one for the process.
class ClipboardVaultView : public QWidget {
    Q_OBJECT
public:
    static constexpr int fetchLimit = 100;
    static constexpr int listedRows = 50;
    static constexpr QSize viewSize{680, 460};

    struct Dependencies {
        ClipboardVaultEngine* vault = nullptr;
        ClipboardMonitor* monitor = nullptr;
        Settings* settings = nullptr;
        // Pastes the entry into the window the vault was opened from; answers
        // a notice when it could only copy it.
        std::function<std::optional<QString>(const ClipboardItem&)> paste;
        std::function<void()> hide;
        std::function<void(const QUrl&)> openLink;
        // Puts a plain text on the clipboard ("Copy Hex").
        std::function<void(const QString&)> copyText;
        std::function<Date()> clock; // default: now
    };

    explicit ClipboardVaultView(Dependencies dependencies, QWidget* parent = nullptr);

    ClipboardHistoryQuery& query() { return m_query; }
    const QList<ClipboardItem>& items() const { return m_query.items(); }
    std::optional<ClipboardItem> selectedItem() const;
    void select(const QUuid& id);
    void setSearchText(const QString& text);
    bool masksCredentials() const { return m_masked; }
    void setMasksCredentials(bool masked);
    // The status line of the bottom bar (copy confirmations, notices).
    QString toastText() const;
    QString captureText() const;
    // The list's empty state; empty while entries are listed.
    QString emptyStateText() const;
    QList<ClipboardRow*> rows() const;

    // The actions of the buttons and keys.
    void reload();
    void pasteItem(const ClipboardItem& item);
    void pasteRow(int position);
    void togglePinSelected();
    void deleteSelected();
    // Asks first; clears the unpinned entries when the user agrees.
    void clearAll();
    // The question "Clear All" shows while it is up; null otherwise.
    ConfirmationSheet* clearQuestion() const { return m_question; }

signals:
    // After each list the view shows.
    void listShown();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildHeader(QVBoxLayout* layout);
    void buildBody(QVBoxLayout* layout);
    void buildBottomBar(QVBoxLayout* layout);
    void showList();
    void showDetail();
    void refreshCaptureState();
    // Redraws the header's symbols in the colours in force.
    void refreshSymbols();
    void setToast(const QString& text);
    void afterChange(QFuture<bool> change);

    Dependencies m_deps;
    ClipboardHistoryQuery m_query;
    std::optional<QUuid> m_selected;
    bool m_masked = true;

    QLineEdit* m_search = nullptr;
    QToolButton* m_clearSearch = nullptr;
    QToolButton* m_mask = nullptr;
    ClipboardChips* m_chips = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    ClipboardEmptyState* m_empty = nullptr;
    QWidget* m_detail = nullptr;
    QLabel* m_detailSymbol = nullptr;
    QLabel* m_detailKind = nullptr;
    QToolButton* m_pin = nullptr;
    QToolButton* m_delete = nullptr;
    ClipboardPreview* m_preview = nullptr;
    QLabel* m_characters = nullptr;
    QPushButton* m_paste = nullptr;
    QLabel* m_noSelection = nullptr;
    QLabel* m_captureState = nullptr;
    QLabel* m_memoryOnly = nullptr;
    QLabel* m_toast = nullptr;
    QPushButton* m_clearAll = nullptr;
    ConfirmationSheet* m_question = nullptr;
};

} // namespace quorvel
