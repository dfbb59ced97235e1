#pragma once

#include "QuorvelKit/Platform/CloudSeal.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace quorvel {

// Whether a key belongs to the account whose machines write into the sync
// folder, asked before this computer takes the key: of the key-value files
// that do not open under the key held now (another account's, or the one to
// join), how many open under the new one. Reads at most a few hundred files.
struct SyncFolderAccountCheck {
    static constexpr int filesLooked = 400;
    // What the user is told when a code is refused for that.
    static constexpr const char* anotherAccountMessage =
        QT_TRANSLATE_NOOP("Quorvel", "Nothing in the sync folder opens with this pairing code: it belongs to another "
                                     "account than the computers writing there. This computer keeps its key.");

    int foreign = 0;
    int openUnderNew = 0;

    // Files of others are there and none opens under the new key: the key is
    // another account's than the machines writing there.
    bool belongsToAnotherAccount() const { return foreign > 0 && openUnderNew == 0; }

    static SyncFolderAccountCheck of(const QString& root, const std::optional<CloudSeal>& current, const CloudSeal& next);
};

} // namespace quorvel
