#pragma once

#include "QuorvelKit/Platform/SyncFolderTrouble.h"

#include <QString>

#include <optional>

namespace quorvel {

// Whether sharing through the sync folder works on this computer, in words
// the screens show: working, working in part (one file of ours blocked) or
// off, with the reason.
struct SyncState {
    enum class Level { working, partial, off };

    Level level = Level::working;
    QString reason; // one sentence in the interface language; empty while working

    bool operator==(const SyncState&) const = default;

    // What the state is made of.
    struct Facts {
        bool hasAccountKey = false;
        QString accountProblem; // why there is no key (localized)
        bool keyValuesSignedIn = false;
        QString keyValuesProblem; // why the key-value store is not signed in (localized)
        std::optional<SyncFolderTrouble> keyValueTrouble;
        std::optional<SyncFolderTrouble> recordTrouble;
    };
    // The account key first (nothing opens without it), then trouble that
    // stops the folder, then trouble with one file.
    static SyncState of(const Facts& facts);

    // "Working", "Partly working" or "Off".
    QString title() const;
    // The title as a sentence, with the reason after it.
    QString sentence() const;
};

} // namespace quorvel
