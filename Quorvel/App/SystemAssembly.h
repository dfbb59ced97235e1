#pragma once

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/Devices/DeviceIdentitySections.h"
#include "Quorvel/System/SystemTabView.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class ApplicationIcons;
class CaptureAssembly;
class LinuxDisplayDescriptions;
class PopoverDismissGuard;
class SheetPresenter;
class XcbApplicationQuitter;

// The system screens' part: the process manager's quits (each application's
// windows asked to close first), the system information's thermal state,
// power-saver flag and system name, and its identity sections' displays,
// identity reader, histories and export folders. Made with the screens'
// factory, which builds the views from what it gives.
class SystemAssembly {
public:
    SystemAssembly(const KitGraph& kit, CaptureAssembly& capture, PopoverDismissGuard& dismissGuard);
    ~SystemAssembly();
    SystemAssembly(const SystemAssembly&) = delete;
    SystemAssembly& operator=(const SystemAssembly&) = delete;

    // The system detail's services; its sheets go through `sheets`, the
    // system information's identity sections come from `makeIdentitySections`.
    SystemTabServices tabServices(SheetPresenter& sheets, const ApplicationIcons& icons,
                                  std::function<QWidget*(const SystemInfo&)> makeIdentitySections);
    DeviceIdentitySections::Dependencies identitySections();
    // Drops what the screens made on first use.
    void closeWindows();

private:
    const KitGraph& m_kit;
    CaptureAssembly& m_capture;
    PopoverDismissGuard& m_dismissGuard;
    std::unique_ptr<LinuxDisplayDescriptions> m_displayDescriptions;
    // Asks applications' windows to close for the system screen's quit.
    std::unique_ptr<XcbApplicationQuitter> m_windowCloser;
};

} // namespace quorvel
