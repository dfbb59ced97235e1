#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>

namespace quorvel::procfd {

// Calls `visit(pid, target)` with the target of each descriptor link under
// <procRoot>/<pid>/fd ("socket:[4711]", "/dev/video0"), process by process in
// ascending pid order. `visit` returns false to skip the rest of that
// process's descriptors. Processes that end meanwhile, or whose descriptors
// are not ours to read, are passed over.
void forEachDescriptorLink(const QString& procRoot, const std::function<bool(qint32, QStringView)>& visit);

} // namespace quorvel::procfd
