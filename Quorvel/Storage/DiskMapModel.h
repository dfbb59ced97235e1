#pragma once

#include "QuorvelKit/Cleaner/DiskMapNode.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace quorvel {

// What the disk map calls.
struct DiskMapServices {
    // The home folder with its measured size; never fails but by a newer request.
    // Each walk stops after `itemCap` items.
    std::function<QFuture<DiskMapNode>(quint64 itemCap)> rootNode;
    // A folder's sized entries, largest first. Fails with CancellationError
    // when a newer request ended its walk, with UnreadableFolderError when the
    // folder cannot be listed.
    std::function<QFuture<QList<DiskMapNode>>(const QString& folder, quint64 itemCap)> scanChildren;
    // How many items a walk looks at before it stops, until the user goes on.
    quint64 itemCap = 20000;
    std::function<void(const QString& path)> reveal;
    // Whether a folder is there (the shortcuts to missing folders are not
    // offered); empty: asked of the file system.
    std::function<bool(const QString& path)> isFolder;
    QString home;
    // The user's cache and data folders ($XDG_CACHE_HOME, $XDG_DATA_HOME);
    // empty: ~/.cache and ~/.local/share.
    QString cacheHome;
    QString dataHome;
};

// A folder the strip above the breadcrumb opens directly.
struct DiskMapShortcut {
    QString id;
    QString title;
    QString icon;
    QString path;

    bool operator==(const DiskMapShortcut&) const = default;
};

// A folder of the breadcrumb. `measured` is false for one whose size was not
// walked (a shortcut's, or the home folder's while it is being measured):
// its entries' sum stands for it.
struct DiskMapCrumb {
    DiskMapNode node;
    bool measured = false;

    bool operator==(const DiskMapCrumb&) const = default;
};

// Where the folder shown stands.
enum class DiskMapListing { none, loading, loaded, unreadable };

// The disk map's state: the folders opened from the home folder down, the
// entries of the last one, and the list-or-treemap toggle. Main thread.
//
// Each load carries a number; only the newest load writes the state, so a
// folder left while it loads never shows, and a walk the engine ended for a
// newer request is no failure. The home folder is the first crumb as soon
// as the first load starts, so a shortcut opened meanwhile sits below it.
// Nothing is cached: every visit to a folder lists it again.
class DiskMapModel : public QObject {
    Q_OBJECT
public:
    explicit DiskMapModel(DiskMapServices services, QObject* parent = nullptr);

    const QList<DiskMapCrumb>& breadcrumb() const { return m_breadcrumb; }
    const QList<DiskMapNode>& children() const { return m_children; }
    bool isLoading() const { return m_isLoading; }
    DiskMapListing listing() const { return m_listing; }
    bool showTopTenList() const { return m_showTopTenList; }
    void setShowTopTenList(bool on);

    // The four shortcut folders of these services' folders, in their order.
    static QList<DiskMapShortcut> shortcutTable(const DiskMapServices& folders);
    // Those whose folder is there now.
    QList<DiskMapShortcut> systemDataShortcuts() const;
    // The ten largest entries, equal sizes in the engine's order.
    static QList<DiskMapNode> topTenNodes(const QList<DiskMapNode>& children);

    // "Scanning <folder>…", naming the last crumb ("disk" before there is one).
    QString progressText() const;
    // "<n> items · <size> total"; empty while nothing is listed.
    QString footerText() const;
    // When a walk of the folder shown (or of one of its entries, the largest
    // such one named) stopped at its item cap: "<name>: at least <size>,
    // stopped after <cap> items", and goOn() walks the folder again with ten
    // times the cap. Empty otherwise.
    QString stoppedText() const;
    void goOn();

    void loadRoot();
    void drillDown(const DiskMapNode& folder);
    void navigate(qsizetype crumbIndex);
    void openShortcut(const DiskMapShortcut& shortcut);
    // A folder opens; a file is shown in the file manager.
    void open(const DiskMapNode& node);
    void reveal(const DiskMapNode& node);

signals:
    void changed();

private:
    void loadChildren(const DiskMapNode& folder);
    // The total the footer names: the crumb's measured size, else the entries' sum.
    QString totalText() const;
    const DiskMapNode* stoppedNode() const;
    void scanInto(const QString& folder, qint64 generation);
    DiskMapNode homeNode() const;
    void logCrumbs() const;
    void logTopTen() const;

    DiskMapServices m_services;
    QList<DiskMapCrumb> m_breadcrumb;
    QList<DiskMapNode> m_children;
    bool m_isLoading = false;
    DiskMapListing m_listing = DiskMapListing::none;
    qint64 m_loadGeneration = 0;
    bool m_showTopTenList = false;
    // The cap of the folder shown: the services' until the user goes on, and
    // again the services' in the next folder opened.
    quint64 m_itemCap = 0;
};

} // namespace quorvel
