#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel {

class CleanerSafetyPolicy;
class TreeRemover;

// One cache folder a package manager or build tool keeps in the user's home.
struct DeveloperCacheFolder {
    enum class Tool { homebrew, swiftPM, cocoaPods, npm, yarn, pnpm, bun, cargo, gradle };

    Tool tool = Tool::homebrew;
    QString path; // clean and absolute
    // Children are guarded by containment alone: the folder lies in an item
    // the safety policy protects as a whole (~/.npm, ~/.cargo, ~/.local...),
    // so asking the policy about a child would always refuse it.
    bool confined = false;

    bool operator==(const DeveloperCacheFolder&) const = default;
};

// The developer caches of this machine, measured and emptied the one way both
// the developer cleaner and the System Data report use.
//
// A folder is touched only when it is a real folder of the user's inside the
// home folder, reached from the home folder through real folders (a link
// anywhere on the way, the folder itself included, makes it count as absent).
// It is opened by descriptor; its children are looked at without following
// links and removed by the tree remover, which never follows a link, never
// leaves the file system it started on and never takes a protected item. The
// folder itself always stays.
class DeveloperCacheFolders {
public:
    static constexpr quint64 measureItemCap = 15000;

    DeveloperCacheFolders() = delete;

    // The nine folders in their fixed order: Homebrew, SwiftPM, CocoaPods, npm,
    // Yarn, pnpm, Bun, Cargo, Gradle. Those under the cache or data home are
    // left out when that folder fails its checks.
    static QList<DeveloperCacheFolder> locate(const CleanerSafetyPolicy& policy, FsOps& fs);
    static const DeveloperCacheFolder* find(const QList<DeveloperCacheFolder>& folders, DeveloperCacheFolder::Tool tool);
    // The name a folder's row carries in both lists ("npm Cache"); not
    // localized, as the tools' own names are not.
    static QString name(DeveloperCacheFolder::Tool tool);

    // Regular files below the folder, hidden ones included, each inode once,
    // at most measureItemCap entries looked at (a capped size is a lower bound).
    static quint64 measure(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path);

    struct Child {
        QString path;
        QString name;
        quint64 sizeBytes = 0;
    };
    // The folder's visible children that hold something, largest first (a
    // plain file by its size, a folder as measure() counts it).
    static QList<Child> children(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& path);

    struct Emptying {
        quint64 freedBytes = 0;
        QStringList problems; // one readable line per child that stayed (and why)
    };
    // Removes the children `wanted` accepts (all when it is empty), each after
    // its guard: containment for a confined folder, else the safety policy too.
    static Emptying empty(const CleanerSafetyPolicy& policy, FsOps& fs, TreeRemover& remover,
                          const DeveloperCacheFolder& folder,
                          const std::function<bool(const QString& childPath)>& wanted = {});
};

} // namespace quorvel
