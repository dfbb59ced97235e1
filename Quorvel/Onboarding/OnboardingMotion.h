#pragma once

#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <array>

namespace quorvel {

// Every movement of the first-run wizard, in one table: a spring and the
// wait before it starts. While the desktop asks for reduced motion nothing
// moves: blocks and controls take their end state at once, and pages replace
// each other with a plain fade.
class OnboardingMotion {
public:
    enum class Kind {
        reveal,        // a block fades in and rises 14 points into place
        revealStart,   // the wait after a page appears before its blocks start
        step,          // pages slide in the direction of travel
        topBar,        // the progress capsules
        footer,        // the back button coming and going
        permissionRow, // a row turning granted or back
        presetChoice,  // the workspace's selection
        press,         // the primary button shrinking while pressed
    };

    struct Preset {
        Kind kind;
        Spring spring;
        int delayMs = 0;
    };

    OnboardingMotion() = delete;

    static constexpr std::array<Preset, 8> presets{{
        {Kind::reveal, {0.5, 0.85}, 0},
        {Kind::revealStart, {0.5, 1.0}, 150},
        {Kind::step, {0.45, 0.88}, 0},
        {Kind::topBar, {0.4, 1.0}, 0},
        {Kind::footer, {0.35, 1.0}, 0},
        {Kind::permissionRow, {0.35, 1.0}, 0},
        {Kind::presetChoice, {0.3, 1.0}, 0},
        {Kind::press, {0.2, 1.0}, 0},
    }};

    static const Preset& of(Kind kind);

    // The blocks of a page reveal one after another, this far apart.
    static constexpr int revealStepMs = 70;
    // How far a hidden block sits below its place.
    static constexpr double revealDrop = 14;
    // The wait before block `index` (0 first) of a page reveals.
    static constexpr int revealDelayMs(int index) { return index * revealStepMs; }
};

} // namespace quorvel
