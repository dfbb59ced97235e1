#pragma once

#include "QuorvelKit/Platform/AppCatalogueKinds.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QByteArrayView>
#include <QString>

namespace quorvel {

// What the uninstaller measures of one file or folder.
struct ItemSize {
    quint64 bytes = 0;
    bool isLowerBound = false; // the walk stopped at its cap or missed unreadable folders

    bool operator==(const ItemSize&) const = default;
};

// Sizes and program facts the uninstaller reads from the file system.
class AppFileFacts {
public:
    AppFileFacts() = delete;

    // The uninstaller's folder-size rule.
    static constexpr quint64 folderItemCap = 15000;

    // The logical size of `path`: a regular file's own size, or the regular
    // files below a folder (hidden items skipped, at most `cap` items looked
    // at, each inode once, one file system). Links are never followed, the
    // item itself included: a link measures 0. `trustedPrefix` (a folder that
    // `path` lies in or is) may be reached through links; every component after
    // it must be a real folder. Missing or unreadable items measure 0.
    static ItemSize measure(FsOps& fs, const QString& trustedPrefix, const QString& path,
                            quint64 cap = folderItemCap);

    // The architecture an ELF header names: x86 (32- or 64-bit) is `intel`,
    // ARM (32- or 64-bit) is `appleSilicon`; any other processor, a script, a
    // file shorter than an ELF identification or anything that is no ELF file
    // is `unknown`.
    static AppArchitecture architectureOfHeader(QByteArrayView header);
    // The same for a program file (its first 64 bytes); `unknown` when it
    // cannot be read. An Electron application (resources/app.asar or
    // chrome-sandbox beside the program) is `electron`, whatever its program.
    static AppArchitecture architectureOfProgram(const QString& programPath);
};

} // namespace quorvel
