#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// Which of the two network rates the card shows first.
enum class NetworkDisplayOrder { downloadFirst, uploadFirst };

template <>
struct EnumTraits<NetworkDisplayOrder> {
    static constexpr std::array<EnumCase<NetworkDisplayOrder>, 2> cases{{
        {NetworkDisplayOrder::downloadFirst, "downloadFirst", "Download First"},
        {NetworkDisplayOrder::uploadFirst, "uploadFirst", "Upload First"},
    }};
    // Fixed English titles: they stay English whatever the interface language.
    static constexpr bool localizedTitles = false;
};

} // namespace quorvel
