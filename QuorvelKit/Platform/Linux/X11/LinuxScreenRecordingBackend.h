#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

namespace quorvel {

class PortalScreenCast;
struct ScreenCastGrant;

// Screen recording on an X11 session: displays are the RandR outputs that
// show a picture (id: the output's XID, the primary one first), windows the
// window manager's clients top-most first (bundle id: WM_CLASS class, program
// name from /proc/<pid>/comm), pictures from X11ScreenStream, sound and
// microphones from the sound server, movies by the writer that `parts` makes
// (FFmpegMovieWriter, reached through the media module). Made on the main thread, which keeps each screen's scale current for the capture threads.
//
// On a Wayland session (given the portal) nothing is grabbed from X, which
// would see XWayland windows only: the desktop's screen-sharing dialogue picks
// the display and hands it over as a PipeWire stream (PipeWireScreenStream,
// made by `parts` too); no windows are listed; the displays are the one handed over, or Qt's
// screens before that.
class LinuxScreenRecordingBackend final : public QObject, public ScreenRecordingBackend {
    Q_OBJECT
public:
    // The pieces built on FFmpeg and PipeWire, asked for only when a recording
    // starts, so this backend maps neither library itself.
    struct MediaParts {
        std::function<std::unique_ptr<MovieWriter>(const QString& path)> makeWriter; // throws Error
        std::function<std::unique_ptr<ScreenStream>(std::unique_ptr<ScreenCastGrant>, const ScreenStreamConfiguration&,
                                                    ScreenStream::Output, ScreenStream::StopHandler)>
            makePipeWireStream;
    };

    explicit LinuxScreenRecordingBackend(MediaParts parts, PortalScreenCast* portal = nullptr,
                                         QObject* parent = nullptr);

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
    struct Screen {
        QString name;
        QRect geometry; // desktop coordinates (points)
        double scale = 1.0;
    };
    void readScreens();
    ShareableContent sharedContent();
    static quint32 screenID(const QString& name);

    MediaParts m_parts;
    PortalScreenCast* m_portal = nullptr;

    std::mutex m_mutex;
    QHash<QString, double> m_scaleByName; // QScreen name (the RandR output) -> device pixel ratio
    std::optional<double> m_mainScale;
    QList<Screen> m_screens; // the primary first
    QHash<quint32, QString> m_nameById;   // from the last content listed
};

} // namespace quorvel
