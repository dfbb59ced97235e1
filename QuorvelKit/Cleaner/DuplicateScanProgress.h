/*
 * Carries the state of a duplicate scan to whoever listens: the current stage, with its text, and
 * two counters.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// The steps of a duplicate scan; the stored values are also the texts shown.
enum class DuplicateScanStage { sizeGrouping, partialHash, fullHash, inodeVerify, done };

template <>
struct EnumTraits<DuplicateScanStage> {
    // A new stage needs an entry here and a larger array size, as a sixth entry does not fit in 5.
    static constexpr std::array<EnumCase<DuplicateScanStage>, 5> cases{{
        {DuplicateScanStage::sizeGrouping, "Grouping by file size"},
        {DuplicateScanStage::partialHash, "Comparing partial hashes"},
        {DuplicateScanStage::fullHash, "Comparing full hashes"},
        {DuplicateScanStage::inodeVerify, "Verifying hardlinks"},
        {DuplicateScanStage::done, "Done"},
    }};
};

struct DuplicateScanProgress {
    DuplicateScanStage stage = DuplicateScanStage::sizeGrouping;
    qint64 filesProcessed = 0;
    qint64 totalCandidates = 0;

    // Reports are equal when the stage and both counters match.
    bool operator==(const DuplicateScanProgress&) const = default;
};

} // namespace quorvel
