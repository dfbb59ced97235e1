#pragma once

#include "QuorvelKit/Cleaner/SystemExtensionEntry.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CleanerSafetyPolicy;

// A removal the scanner refused itself, in the error domain
// "Quorvel.SystemExtensions": code 1 for an add-on of the system (the
// distribution's packages own it), code 2 for a path the cleaners protect or
// that is no add-on of a scanned folder.
class SystemExtensionsError : public Error {
public:
    static constexpr const char* domain = "Quorvel.SystemExtensions";
    static constexpr int systemProvidedCode = 1;
    static constexpr int protectedPathCode = 2;

    explicit SystemExtensionsError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

// Lists the thumbnailers and audio plug-ins installed for the user and for
// the whole system, with their sizes on disk, and moves the user's own that
// the user picks to the Trash. What lies below the system's folders (or is
// reached from the user's through a link into them) belongs to the
// distribution's packages: it is listed as provided by the system and never
// removed. Nothing the cleaner safety policy protects is listed.
//
// A serialized engine: its operations run one at a time on its executor.
class SystemExtensionsScanner {
public:
    // One folder that is scanned: its add-ons end in `expectedExtension`
    // (any letter case).
    struct ScanTarget {
        QString rootPath;
        SystemExtensionType type = SystemExtensionType::other;
        QString expectedExtension;
        bool isSystem = false; // a folder of the distribution's packages

        bool operator==(const ScanTarget&) const = default;
    };

    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // Called off the main thread.
        std::function<CleanerProfile()> profile;
        // The system's share folder and library folder ("/usr/share", "/usr/lib").
        QString systemShare = QStringLiteral("/usr/share");
        QString systemLib = QStringLiteral("/usr/lib");
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
    };

    static constexpr double trashTimeoutSeconds = 8.0;

    // The folders scanned, in order: the thumbnailers of the system and of
    // the user's data folder, then the system's and the user's VST, VST3, LV2
    // and CLAP folders.
    // `dataHome` is the user's checked data folder (absent: none usable).
    static QList<ScanTarget> scanTargets(const QString& home, const std::optional<QString>& dataHome,
                                         const QString& systemShare, const QString& systemLib);
    // The bytes an add-on takes on disk: every item below it that is not
    // hidden, by allocated size, each inode once, links not followed; a plain
    // file its own. 0 when nothing can be read.
    static quint64 bundleSize(FsOps& fs, const QString& path);

    explicit SystemExtensionsScanner(Dependencies dependencies);
    ~SystemExtensionsScanner();
    SystemExtensionsScanner(const SystemExtensionsScanner&) = delete;
    SystemExtensionsScanner& operator=(const SystemExtensionsScanner&) = delete;

    QFuture<QList<SystemExtensionEntry>> scanExtensions();
    // Fails with SystemExtensionsError, the Trash's TrashError, or
    // TrashTimedOutError; the caller scans again after any outcome.
    QFuture<void> removeExtension(const SystemExtensionEntry& entry);

private:
    QList<SystemExtensionEntry> scanNow();
    void removeNow(const SystemExtensionEntry& entry);
    QList<ScanTarget> targets(const CleanerSafetyPolicy& policy) const;
    // Whether the item, by its path and by where its links lead, lies in a
    // system target's folder.
    bool isSystemPath(const QList<ScanTarget>& targets, const QString& path) const;
    bool isProtectedItem(const CleanerSafetyPolicy& policy, const ScanTarget& target, const QString& path) const;

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
