#pragma once

#include "Quorvel/Storage/LargeFilesState.h"

#include <QWidget>

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace quorvel {

class SwitchToggle;

class StoragePlateButton;
class StorageText;

// The largest files in the user's folders, in a window of their own: a
// search field, "Only disposable" and the rescan button above the list (each
// row with its kind's symbol, name, place and size, a reveal and a Trash
// button), or the scan's progress, or an empty state; a footer with the
// count and size of the files listed and Close. Scans when first shown.
// Main thread.
class LargeFilesView : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 580;
    static constexpr int defaultHeight = 520;
    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 360;

    explicit LargeFilesView(LargeFilesServices services, QWidget* parent = nullptr);

    LargeFilesState& state() { return *m_state; }
    // The footer's text ("3 files · 1.2 GB").
    QString footerText() const;
    // What the content area shows: "progress", "list" or "empty".
    QString page() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fillList();
    QWidget* makeRow(const LargeFileEntry& entry);

    LargeFilesState* m_state = nullptr;
    QLineEdit* m_search = nullptr;
    StoragePlateButton* m_clearSearch = nullptr;
    SwitchToggle* m_onlyDisposable = nullptr;
    StoragePlateButton* m_rescan = nullptr;
    QStackedWidget* m_content = nullptr;
    QVBoxLayout* m_rows = nullptr;
    StorageText* m_emptyTitle = nullptr;
    StorageText* m_emptyError = nullptr;
    StorageText* m_footer = nullptr;
    StorageText* m_stopped = nullptr;
    StoragePlateButton* m_goOn = nullptr;
    // What the list shows now, so a change that leaves it alone keeps its rows.
    std::optional<std::tuple<QList<LargeFileEntry>, QSet<QString>, QSet<QString>, std::optional<QString>>> m_shown;
    std::optional<bool> m_shownScanning;
};

} // namespace quorvel
