#pragma once

#include "Quorvel/Shortcuts/CaptureFlows.h"

#include <QStringList>

namespace quorvel::test {

// Capture flows that only write down what was started ("screenshot area",
// "screenshot window", "screenshot full screen", "studio", "text", "pin",
// "recording"), so a test of the tray menu, the quick toggles or the hot keys
// sees which flow its entry point reached.
class RecordingCaptureFlows final : public CaptureFlows {
public:
    QStringList started;
    // What recordingUnderWay() answers.
    std::optional<bool> underWay;

    void takeScreenshot(CaptureMode mode) override
    {
        started.append(mode == CaptureMode::interactiveSelection ? QStringLiteral("screenshot area")
                       : mode == CaptureMode::window             ? QStringLiteral("screenshot window")
                                                                 : QStringLiteral("screenshot full screen"));
    }
    void captureAreaAndEdit() override { started.append(QStringLiteral("studio")); }
    void extractText() override { started.append(QStringLiteral("text")); }
    void pinToScreen() override { started.append(QStringLiteral("pin")); }
    void toggleRecording() override { started.append(QStringLiteral("recording")); }
    std::optional<bool> recordingUnderWay() const override { return underWay; }
};

} // namespace quorvel::test
