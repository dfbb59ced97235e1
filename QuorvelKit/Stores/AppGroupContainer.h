#pragma once

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/PrivateFolder.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <optional>

namespace quorvel {

// The folder both programs share: "group.com.quorvel.shared" under the XDG data
// home, mode 0700. It holds the shared snapshot files and the kit's local
// stores (battery history, network usage, sessions, device cache, clipboard
// vault). Reading is open to every program; writing needs an AppGroupWriter,
// which only the application's composition root creates.
//
// Its files are read and written through the folder's descriptor, never
// following a link: a link, or a folder owned by someone else, where the
// container or one of its files belongs is reported (category
// "quorvel.stores.container") and left alone.
class AppGroupContainer {
public:
    static constexpr const char* groupIdentifier = "group.com.quorvel.shared";

    // Tests and tools pass their own folder.
    explicit AppGroupContainer(QString folder);
    AppGroupContainer(const AppGroupContainer&) = delete;
    AppGroupContainer& operator=(const AppGroupContainer&) = delete;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static AppGroupContainer& shared();
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }

    // Absolute path of `fileName` inside the container. Creates the folder
    // (0700) on first use so databases can be opened there.
    QString fileURL(const QString& fileName) const;

    // The container folder, opened without following a link; for writing it
    // is made when missing and kept 0700 (a mode set back is logged).
    files::PrivateFolder openFolder(files::PrivateFolder::Use use) const;

    // Whole content of a container file (a regular file, not a link), absent
    // when missing or unreadable.
    std::optional<QByteArray> read(const QString& fileName) const;

    // A container file decoded as a whole; absent when it is missing or any
    // part of it does not decode.
    template <typename T>
    std::optional<T> readJson(const QString& fileName) const
    {
        const auto bytes = read(fileName);
        if (!bytes)
            return std::nullopt;
        try {
            return json::fromBytes<T>(*bytes);
        } catch (const DecodeError&) {
            return std::nullopt;
        }
    }

private:
    QString m_folder;
    mutable QMutex m_mutex;
    mutable bool m_folderReady = false;
};

// Location of a file of the shared container.
QString appGroupFileURL(const QString& fileName);

} // namespace quorvel
