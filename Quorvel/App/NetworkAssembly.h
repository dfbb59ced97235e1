#pragma once

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/Network/NetworkTabModel.h"
#include "Quorvel/Network/NetworkUsageSheet.h"
#include "Quorvel/Parts/InstantSpeedTest.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class CaptureAssembly;
class OverviewContext;
class PidfdProcessControl;
class PopoverDismissGuard;
class SheetPresenter;

// The network screens' part: what the network detail stops programs
// through, the interface list it reads, the usage history's stores and the
// speed tests' testers over the connection in use. Made with the screens'
// factory, which builds the views from what it gives.
class NetworkAssembly {
public:
    NetworkAssembly(const KitGraph& kit, CaptureAssembly& capture, PopoverDismissGuard& dismissGuard);
    ~NetworkAssembly();
    NetworkAssembly(const NetworkAssembly&) = delete;
    NetworkAssembly& operator=(const NetworkAssembly&) = delete;

    // The network detail's services; its sheets go through `sheets`, its
    // speed test and programs' icons are the overview's.
    NetworkTabServices tabServices(SheetPresenter& sheets, OverviewContext& overview,
                                   std::function<QWidget*(std::function<void()> close)> makeUsageSheet);
    // The usage history sheet's stores and export; `close` dismisses it.
    NetworkUsageSheet::Dependencies usageSheet(std::function<void()> close) const;
    // Each quick speed test gets a tester of its own over the connection in use.
    InstantSpeedTest::MakeTester testerMaker() const;
    // Drops what the screens made on first use.
    void closeWindows();

private:
    const KitGraph& m_kit;
    CaptureAssembly& m_capture;
    PopoverDismissGuard& m_dismissGuard;
    // Stops a listening port's program from the network detail (made on first use).
    std::unique_ptr<PidfdProcessControl> m_processControl;
};

} // namespace quorvel
