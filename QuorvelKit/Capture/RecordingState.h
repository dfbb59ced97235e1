/*
 * Holds the recorder's state as one value: a variant in which a single case is active and carries
 * just the data that case needs. States are built with the named functions and read with is() and
 * as().
 */
#pragma once

#include <QString>

#include <variant>

namespace quorvel {

// The screen recorder's state. Two states are equal when they are the same
// case with equal payloads.
struct RecordingState {
    struct Countdown {
        int secondsLeft = 3; // 3, 2, 1; stays 1 while the capture pipeline starts
        bool operator==(const Countdown&) const = default;
    };
    struct Recording {
        double duration = 0; // seconds, republished every 0.1 s
        bool operator==(const Recording&) const = default;
    };
    struct Paused {
        double duration = 0; // frozen
        bool operator==(const Paused&) const = default;
    };
    // Entered and advanced by the engine's beginCompressing() and updateCompressionProgress(),
    // which its caller drives.
    struct Compressing {
        double fraction = 0; // 0...1
        bool operator==(const Compressing&) const = default;
    };
    struct Completed {
        QString outputURL; // the finished movie, a local path
        bool operator==(const Completed&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Processing {
        bool operator==(const Processing&) const = default;
    };

    using Value = std::variant<Countdown, Recording, Paused, Compressing, Completed, Failed, Idle, Processing>;
    // Idle is not the variant's first case: without this initialiser a new state would be a
    // countdown of 3.
    Value value = Idle{};

    static RecordingState countdown(int secondsLeft) { return {Countdown{secondsLeft}}; }
    static RecordingState recording(double duration) { return {Recording{duration}}; }
    static RecordingState paused(double duration) { return {Paused{duration}}; }
    static RecordingState compressing(double fraction) { return {Compressing{fraction}}; }
    static RecordingState completed(QString outputURL) { return {Completed{std::move(outputURL)}}; }
    static RecordingState failed(QString message) { return {Failed{std::move(message)}}; }
    static RecordingState idle() { return {Idle{}}; }
    static RecordingState processing() { return {Processing{}}; }

    template <typename Case>
    bool is() const { return std::holds_alternative<Case>(value); }
    // Null when another case is active. The pointer reaches into this object, so copy what is
    // needed before the state is assigned again, as pauseRecording() does with the duration.
    template <typename Case>
    const Case* as() const { return std::get_if<Case>(&value); }

    bool operator==(const RecordingState&) const = default;
};

} // namespace quorvel
