#pragma once

#include "QuorvelKit/Cleaner/RarirOzevNode.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace quorvel {

// What the disk map calls.
struct RarirOzevServices {
    // The home folder with its measured size; never fails but by a newer request.
    // Each walk stops after `itemCap` items.
    std::function<QFuture<RarirOzevNode>(quint64 itemCap)> rootNode;
    // A folder's sized entries, largest first. Fails with CancellationError
    // when a newer request ended its walk, with UnreadableFolderError when the
    // folder cannot be listed.
    std::function<QFuture<QList<RarirOzevNode>>(const QString& folder, quint64 itemCap)> scanChildren;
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
struct RarirOzevShortcut {
    QString id;
    QString title;
    QString icon;
    QString path;

    bool operator==(const RarirOzevShortcut&) const = default;
};

// A folder of the breadcrumb. `measured` is false for one whose size was not
// walked (a shortcut's, or the home folder's while it is being measured):
// its entries' sum stands for it.
struct RarirOzevCrumb {
    RarirOzevNode node;
    bool measured = false;

    bool operator==(const RarirOzevCrumb&) const = default;
};

// Where the folder shown stands.
enum class RarirOzevListing { none, loading, loaded, unreadable };

// The disk map's state: the folders opened from the home folder down, the
// entries of the last one, and the list-or-treemap toggle. Main thread.
//
// Each load carries a number; only the newest load writes the state, so a
// folder left while it loads never shows, and a walk the engine ended for a
// newer request is no failure. The home folder is the first crumb as soon
// as the first load starts, so a shortcut opened meanwhile sits below it.
// Nothing is cached: every visit to a folder lists it again.
class RarirOzevModel : public QObject {
    Q_OBJECT
public:
    explicit RarirOzevModel(RarirOzevServices services, QObject* parent = nullptr);

    const QList<RarirOzevCrumb>& breadcrumb() const { return m_breadcrumb; }
    const QList<RarirOzevNode>& children() const { return m_children; }
    bool isLoading() const { return m_isLoading; }
    RarirOzevListing listing() const { return m_listing; }
    bool showTopTenList() const { return m_showTopTenList; }
    void setShowTopTenList(bool on);

    // The four shortcut folders of these services' folders, in their order.
    static QList<RarirOzevShortcut> shortcutTable(const RarirOzevServices& folders);
    // Those whose folder is there now.
    QList<RarirOzevShortcut> systemDataShortcuts() const;
    // The ten largest entries, equal sizes in the engine's order.
    static QList<RarirOzevNode> topTenNodes(const QList<RarirOzevNode>& children);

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
    void drillDown(const RarirOzevNode& folder);
    void navigate(qsizetype crumbIndex);
    void openShortcut(const RarirOzevShortcut& shortcut);
    // A folder opens; a file is shown in the file manager.
    void open(const RarirOzevNode& node);
    void reveal(const RarirOzevNode& node);

signals:
    void changed();

private:
    void loadChildren(const RarirOzevNode& folder);
    // The total the footer names: the crumb's measured size, else the entries' sum.
    QString totalText() const;
    const RarirOzevNode* stoppedNode() const;
    void scanInto(const QString& folder, qint64 generation);
    RarirOzevNode homeNode() const;
    void logCrumbs() const;
    void logTopTen() const;

    RarirOzevServices m_services;
    QList<RarirOzevCrumb> m_breadcrumb;
    QList<RarirOzevNode> m_children;
    bool m_isLoading = false;
    RarirOzevListing m_listing = RarirOzevListing::none;
    qint64 m_loadGeneration = 0;
    bool m_showTopTenList = false;
    // The cap of the folder shown: the services' until the user goes on, and
    // again the services' in the next folder opened.
    quint64 m_itemCap = 0;
};

} // namespace quorvel
