#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <functional>
#include <memory>

namespace quorvel {

// The helper's side of an out-of-process movie writer (ProcessMovieWriter):
// makes the writer for the path it was given, then runs what the program
// sends over the socket until the movie is finished or cancelled. Pictures
// are read from the shared memory the program passed and handed back once
// encoded. When the program goes away mid-recording (it ended, was killed,
// crashed) the movie is finished as a stop finishes it.
class MovieWriterService {
public:
    using MakeWriter = std::function<std::unique_ptr<MovieWriter>(const QString& path)>; // throws Error

    // Serves one movie on `socket` (which it closes); the process's exit status.
    static int serve(int socket, const QString& path, const MakeWriter& makeWriter);
};

} // namespace quorvel
