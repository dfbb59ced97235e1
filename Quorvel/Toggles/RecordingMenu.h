#pragma once

#include "QuorvelKit/Capture/RecordingSourceOptions.h"
#include "QuorvelKit/Capture/RecordingTarget.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QMenu;

namespace quorvel {

class NotificationCenter;
class ScreenRecorderEngine;

// Turns the recorder's system sound and microphone on for one recording and
// puts both back as they were once that recording is over (it ends, fails or
// is discarded), so a meeting recording leaves the user's choice for the next
// one alone. Main thread; lives as long as the recorder.
class MeetingRecordingSwitches final : public QObject {
    Q_OBJECT
public:
    explicit MeetingRecordingSwitches(ScreenRecorderEngine& recorder, QObject* parent = nullptr);

    // Before the start of the meeting recording; the switches come back when
    // the recorder leaves its busy states again.
    void begin();
    bool isHolding() const { return m_saved.has_value(); }

private:
    void stateChanged();

    struct Saved {
        bool systemAudio = false;
        bool microphone = false;
    };
    ScreenRecorderEngine& m_recorder;
    std::optional<Saved> m_saved;
    bool m_sawBusy = false;
};

// The quick-toggles panel's recording menu. While the recorder is busy (any
// state but idle and completed) it holds only "Stop Recording", which asks the
// recorder's host to stop ("Quorvel.ToggleScreenRecorder"); otherwise the
// area and meeting recordings, one item per display (or the main display
// before the displays are known), the quality and the three capture
// switches. With a recorder, its host's two starts are required. Main thread only.
class RecordingMenu {
public:
    struct Dependencies {
        ScreenRecorderEngine* recorder = nullptr;
        NotificationCenter* notifications = nullptr;
        std::function<void()> startAreaRecording;
        std::function<void(std::optional<quint32> displayID)> showRecordingControls;
        MeetingRecordingSwitches* meeting = nullptr;
    };

    RecordingMenu() = delete;

    // Empties `menu` and fills it for the recorder's state now.
    static void fill(QMenu& menu, const Dependencies& dependencies, const QList<DisplayOption>& displays);
    // The start step of the meeting and display items: only from idle, the
    // floating controls first (on the chosen display), then the recording.
    static void start(const Dependencies& dependencies, const RecordingTarget& target);
    static bool canStart(const Dependencies& dependencies);
};

} // namespace quorvel
