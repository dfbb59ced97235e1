#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorvel {

// One row of the junk list: what it holds, how much, and whether the user
// left it selected for cleaning.
struct JunkCategory {
    QString id;
    QString title;
    QString detail;
    QString icon; // a symbol name, mapped to an icon by the screens
    quint64 sizeBytes = 0;
    bool isSelected = true;
    // False for a category this machine does not have (its size stays 0 and a
    // clean passes it by).
    bool isAvailable = true;
    // The folders a clean of this category takes files from (clean absolute
    // paths), so a question before the clean can name them; empty when it
    // would touch none.
    QStringList folders;
    // How many items the category holds where it counts them (the Trash: its
    // trashed items, each a file or a folder with what it holds); 0 elsewhere.
    quint64 itemCount = 0;

    bool operator==(const JunkCategory&) const = default;

    static constexpr const char* userCachesId = "user_caches";
    static constexpr const char* appLogsId = "app_logs";
    static constexpr const char* xcodeJunkId = "xcode_junk";
    static constexpr const char* trashId = "trash";
    static constexpr const char* temporaryFilesId = "temporary_files";
};

} // namespace quorvel
