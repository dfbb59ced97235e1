// quorvel-movie-writer: the screen recorder's encoder in a process of its own
// (ProcessMovieWriter starts it), which ends once its movie is written, so the
// encoder's libraries, threads and memory never stay in the program.
//   quorvel-movie-writer --write PATH      serves one movie on descriptor 3
//   quorvel-movie-writer --can-encode N    exits 0 when codec N encodes here
//   quorvel-movie-writer --probe PATH      writes what the recording editor
//                                          shows of the movie (HelperMovieProbe)
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieWriter.h"
#include "QuorvelKit/Platform/Linux/Media/HelperMovieProbe.h"
#include "QuorvelKit/Platform/Linux/Media/MovieWriterService.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Ends at once with `status`: the movie is closed by then, and the encoding
// libraries' teardown at exit has nothing to add.
[[noreturn]] void endWith(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorvel;
    if (argc == 3 && std::strcmp(argv[1], "--can-encode") == 0) {
        const int codec = std::atoi(argv[2]);
        if (codec != static_cast<int>(RecordingCodec::h264) && codec != static_cast<int>(RecordingCodec::hevc))
            return 2;
        endWith(FFmpegMovieWriter::canEncode(static_cast<RecordingCodec>(codec)) ? 0 : 1);
    }
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
        const QString path = QFile::decodeName(argv[2]);
        FFmpegMovieBackend movies;
        HelperMovieProbe read;
        read.probe = movies.probe(path);
        read.playable = read.probe && movies.isPlayable(path);
        const QByteArray line = read.line() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        endWith(0);
    }
    if (argc != 3 || std::strcmp(argv[1], "--write") != 0) {
        std::fprintf(stderr, "usage: %s --write PATH (with the program's socket on descriptor 3)\n"
                             "       %s --can-encode CODEC\n"
                             "       %s --probe PATH\n", argv[0], argv[0], argv[0]);
        return 2;
    }
    // The program finishes the movie on a hang-up or Ctrl-C and tells this
    // helper; when it is gone, the closed socket says so.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int programSocket = 3;
    endWith(MovieWriterService::serve(programSocket, QFile::decodeName(argv[2]), [](const QString& path) {
        return std::make_unique<FFmpegMovieWriter>(path);
    }));
}
