#pragma once

#include "QuorvelKit/Platform/CPUTickSource.h"

#include <QString>

namespace quorvel {

// /proc/stat below a root folder: 64-bit counters, one line per online processor.
class ProcStatTickSource final : public CPUTickSource {
public:
    explicit ProcStatTickSource(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}
    std::optional<CPUTickReading> read() override;

private:
    QString m_root;
};

} // namespace quorvel
