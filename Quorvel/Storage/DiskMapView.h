#pragma once

#include "Quorvel/Storage/DiskMapModel.h"

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QStackedWidget;

namespace quorvel {

class DiskMapTopTenList;
class DiskMapTreemap;
class StoragePlateButton;
class StorageText;

// The disk map's window content, top to bottom: the "System Data:" strip of
// shortcut folders (only those present), the breadcrumb with the "Top 10"
// toggle, the folder's entries as a treemap or a top-ten list (or the scan's
// progress, "Cannot read this folder", "Nothing here"), and a footer with
// the count and total and Close. Lists the home folder when first shown.
// Main thread.
class DiskMapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 720;
    static constexpr int defaultHeight = 560;
    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 360;

    explicit DiskMapView(DiskMapServices services, QWidget* parent = nullptr);

    DiskMapModel& model() { return *m_model; }
    DiskMapTreemap* treemap() const { return m_treemap; }
    DiskMapTopTenList* topTenList() const { return m_topTen; }
    // What the content area shows: "progress", "unreadable", "empty", "treemap" or "topTen".
    QString page() const;
    QString footerText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshShortcuts();
    void refreshCrumbs();

    DiskMapModel* m_model = nullptr;
    QWidget* m_strip = nullptr;
    QWidget* m_stripDivider = nullptr;
    QHBoxLayout* m_chips = nullptr;
    QList<DiskMapShortcut> m_shownShortcuts;
    QScrollArea* m_crumbArea = nullptr;
    QHBoxLayout* m_crumbs = nullptr;
    QList<DiskMapCrumb> m_shownCrumbs;
    bool m_crumbsBuilt = false;
    StoragePlateButton* m_topTenToggle = nullptr;
    QStackedWidget* m_content = nullptr;
    StorageText* m_progressText = nullptr;
    DiskMapTreemap* m_treemap = nullptr;
    DiskMapTopTenList* m_topTen = nullptr;
    StorageText* m_footer = nullptr;
    StorageText* m_stopped = nullptr;
    StoragePlateButton* m_goOn = nullptr;
};

} // namespace quorvel
