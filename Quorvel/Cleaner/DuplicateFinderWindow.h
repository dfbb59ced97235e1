#pragma once

#include "Quorvel/Cleaner/DuplicateFinderState.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;

namespace quorvel {

class PopoverDismissGuard;

// The duplicate finder's window: a header with the folders searched and the
// rescan button, the groups of identical files in a tree (each group's size,
// copies and what it frees; each copy's name and place, kept or going), the
// scan's progress, or an empty state; a footer with the totals, "Move to
// Trash" and Close (Escape). Closing hides it; its list stays. Scans once,
// when first shown.
class DuplicateFinderWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 620;
    static constexpr int defaultHeight = 560;
    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 360;

    explicit DuplicateFinderWindow(DuplicateFinderServices services, QWidget* parent = nullptr);

    DuplicateFinderState& state() { return *m_state; }
    QTreeView* groupsView() const { return m_tree; }
    QStandardItemModel* model() const { return m_model; }

    // The model's roles: the group's id on every row, the file's path on a copy's row.
    static constexpr int groupRole = Qt::UserRole + 1;
    static constexpr int fileRole = Qt::UserRole + 2;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    void fillModel();

    DuplicateFinderState* m_state = nullptr;
    QPushButton* m_rescan = nullptr;
    QStackedWidget* m_content = nullptr;
    QLabel* m_progressText = nullptr;
    QProgressBar* m_progress = nullptr;
    QTreeView* m_tree = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_skipped = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_stopped = nullptr;
    QPushButton* m_goOn = nullptr;
    QPushButton* m_clean = nullptr;
    QPushButton* m_reveal = nullptr;
    std::optional<QList<DuplicateGroup>> m_shownGroups;
};

// Owns the one duplicate finder window of the program: made on the first
// show(), raised and activated on every later one, and made again in a new
// interface language (a shown one scans again).
class DuplicateFinderWindowController {
public:
    using Factory = std::function<DuplicateFinderWindow*()>;
    explicit DuplicateFinderWindowController(Factory factory) : m_factory(std::move(factory)) {}
    ~DuplicateFinderWindowController();

    void show();
    DuplicateFinderWindow* window() const { return m_window; }

private:
    Factory m_factory;
    QPointer<DuplicateFinderWindow> m_window;
};

} // namespace quorvel
