#include "QuorvelKit/Platform/Linux/Media/QtMoviePreviewPlayer.h"

// The recording editor's preview player over Qt Multimedia, which the tray
// opens the first time a recording is shown (Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h):
// Qt Multimedia brings the sound server's client and GStreamer along, which
// neither the idle tray nor a screenshot needs. The entry point's name
// carries the player interface's version.
extern "C" __attribute__((visibility("default"))) quorvel::MoviePreviewPlayerFactory* quorvelPreviewPlayerModuleV1()
{
    // One per process, kept until the process ends; its players are made and
    // driven on the main thread.
    static quorvel::QtMoviePreviewPlayerFactory factory;
    return &factory;
}
