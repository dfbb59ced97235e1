/*
 * Counts, over a limited number of key-value files in a sync folder, those the current seal does
 * not open, and how many of these the next seal does. The folder is opened for reading only, and
 * one that cannot be opened gives the initial answer.
 */
#include "QuorvelKit/Platform/SyncFolderAccountCheck.h"

#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/SealedFile.h"
#include "QuorvelKit/Platform/SyncFolder.h"

namespace quorvel {

SyncFolderAccountCheck SyncFolderAccountCheck::of(const QString& root, const std::optional<CloudSeal>& current,
                                                  const CloudSeal& next)
{
    SyncFolderAccountCheck answer;
    const SyncFolder folder(root);
    files::PrivateFolder kv = folder.openKeyValueFolder(SyncFolder::Use::reading);
    if (!kv)
        return answer;
    int looked = 0;
    for (const SyncFolder::FileStat& stat : SyncFolder::listFiles(kv, SyncFolder::keyValueExtension)) {
        if (!SyncFolder::parseFileName(stat.name, SyncFolder::keyValueExtension))
            continue;
        // Counted before reading, so unreadable files use up the limit too, while names that do
        // not parse cost nothing.
        if (looked++ >= filesLooked)
            break;
        const std::optional<QByteArray> bytes = kv.read(stat.name, FolderCloudKeyValueStore::maxFileBytes);
        if (!bytes)
            continue;
        // Without a current seal, each readable file counts as foreign.
        if (current && SealedFile::decode(*bytes, SealedFile::Kind::keyValue, *current))
            continue;
        ++answer.foreign;
        if (SealedFile::decode(*bytes, SealedFile::Kind::keyValue, next))
            ++answer.openUnderNew;
    }
    return answer;
}

} // namespace quorvel
