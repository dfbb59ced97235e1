#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/PrivateFolder.h"

#include <QFileInfo>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace quorvel {

// The file of a store that keeps its whole state as one JSON document: read
// once when the store starts, rewritten whole and atomically on every save.
//
// A file that is there but cannot be read or decoded is not replaced blindly:
// the first save moves it aside ("<file>.damaged-<time>") before writing, and
// while it cannot be moved, saves leave it alone and the next one tries again.
// A failed write leaves the old file. A document holding a non-finite number
// is never written. The file is read and written through its folder's
// descriptor (files::PrivateFolder): a link at its name is never followed nor
// moved; saves fail while it is there. Not thread-safe: used from its store's
// executor.
class JsonStoreFile {
public:
    // `description` names the file in the log ("device cache file").
    JsonStoreFile(QString path, QString description)
        : m_path(std::move(path)), m_description(std::move(description))
    {
    }

    // The decoded document; absent when the file is missing (a new store) or
    // unusable (then kept until the first save moves it aside).
    template <typename T>
    std::optional<T> load()
    {
        m_damaged = false;
        files::PrivateFolder folder = openFolder(files::PrivateFolder::Use::reading);
        try {
            if (const auto bytes = folder.read(fileName(), std::numeric_limits<qint64>::max()))
                return json::fromBytes<T>(*bytes);
        } catch (const Error&) {
        }
        const files::PrivateFolder::EntryKind kind = folder.entry(fileName()).kind;
        m_damaged = kind != files::PrivateFolder::EntryKind::missing && kind != files::PrivateFolder::EntryKind::link;
        return std::nullopt;
    }

    // `clock` dates the name of a damaged file moved aside.
    void save(const QJsonValue& document, const std::function<Date()>& clock);

private:
    files::PrivateFolder openFolder(files::PrivateFolder::Use use) const;
    QString fileName() const { return QFileInfo(m_path).fileName(); }

    QString m_path;
    QString m_description;
    bool m_damaged = false; // the file could not be read and is not yet moved aside
};

} // namespace quorvel
