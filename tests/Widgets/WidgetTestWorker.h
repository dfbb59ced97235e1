#pragma once

#include "QuorvelWidgets/Host/WidgetWorker.h"

namespace quorvel::test {

// Builds at once on the calling thread and answers before run() returns.
class ImmediateWidgetWorker final : public WidgetWorker {
public:
    void run(QObject*, std::function<WidgetTimeline()> job, std::function<void(WidgetTimeline)> done) override
    {
        done(job());
    }
};

} // namespace quorvel::test
