#pragma once

#include <QString>

namespace quorvel::test {

// A small movie made in the test with FFmpeg's libraries.
struct MovieSpec {
    int width = 160;
    int height = 120;
    int framesPerSecond = 10;
    int frames = 20;
    int audioTracks = 0;          // 8 kHz mono PCM, as long as the video
    double videoStartSeconds = 0; // the first picture's time
    const char* videoEncoder = "mpeg4";
    const char* videoTag = nullptr; // stored four-character code ("hvc1", "hev1"); the muxer's choice when null
    qint64 videoBitRate = 2'000'000;
    // When above 0, frame i is one flat grey of luma 16 + i × step (its time can be read off a picture).
    int flatLumaStep = 0;
    // Tagged as high-definition video (BT.709 primaries, transfer and matrix), as recordings are.
    bool highDefinitionColours = false;
};

// Writes a QuickTime movie; fails the running test (and answers false) when it cannot.
bool writeMovie(const QString& path, const MovieSpec& spec);

} // namespace quorvel::test
