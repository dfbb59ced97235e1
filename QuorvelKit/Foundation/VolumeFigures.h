#pragma once

#include <QtGlobal>

namespace quorvel {

// The figures `df` shows for a volume, from its size, the bytes available to
// an unprivileged user and the bytes reserved for the superuser.

// Size less available less reserved; 0 when those two exceed the size.
quint64 volumeUsedBytes(quint64 total, quint64 free, quint64 reserved);
// used / (used + free): the reserve counts on neither side. 0 for an empty volume.
double volumeUsedFraction(quint64 used, quint64 free);
// df's "Use%": the used share in whole percent, rounded up.
int volumeUsePercent(quint64 used, quint64 free);

} // namespace quorvel
