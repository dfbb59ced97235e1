#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QHash>
#include <QObject>

#include <mutex>

namespace quorvel {

// Screen recording on an X11 session: displays are the RandR outputs that
// show a picture (id: the output's XID, the primary one first), windows the
// window manager's clients top-most first (bundle id: WM_CLASS class, program
// name from /proc/<pid>/comm), pictures from X11ScreenStream, sound and
// microphones from the sound server, movies by FFmpegMovieWriter. Made on the
// main thread, which keeps each screen's scale current for the capture threads.
// A Wayland session without X offers nothing here: shareableContent() throws.
class LinuxScreenRecordingBackend final : public QObject, public ScreenRecordingBackend {
    Q_OBJECT
public:
    explicit LinuxScreenRecordingBackend(QObject* parent = nullptr);

    ShareableContent shareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly) override;
    std::optional<double> backingScaleFactor(quint32 displayID) override;
    std::optional<double> mainScreenScaleFactor() override;
    std::unique_ptr<ScreenStream> createStream(const ScreenStreamConfiguration& configuration,
                                               ScreenStream::Output output,
                                               ScreenStream::StopHandler didStopWithError) override;
    std::unique_ptr<MicrophoneStream> openMicrophone(const std::optional<QString>& id, MicrophoneStream::Output output,
                                                     MicrophoneStream::LostHandler lost) override;
    std::unique_ptr<MovieWriter> createWriter(const QString& path) override;

private:
    void readScreens();

    std::mutex m_mutex;
    QHash<QString, double> m_scaleByName; // QScreen name (the RandR output) -> device pixel ratio
    std::optional<double> m_mainScale;
    QHash<quint32, QString> m_nameById;   // from the last content listed
};

} // namespace quorvel
