#include "QuorvelKit/Platform/Linux/Media/FFmpegMoviePreviewPlayer.h"

// The recording editor's preview player, which the tray opens the first time
// a recording is shown (Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h).
// The entry point's name carries the player interface's version.
extern "C" __attribute__((visibility("default"))) quorvel::MoviePreviewPlayerFactory* quorvelPreviewPlayerModuleV1()
{
    // One per process, kept until the process ends; its players are made and
    // driven on the main thread.
    static quorvel::FFmpegMoviePreviewPlayerFactory factory;
    return &factory;
}
