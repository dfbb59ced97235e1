/*
 * Turns what the permission probe found into the words, look and button target of a row on the
 * wizard's permissions page. The row texts sit in one static table as untranslated source strings,
 * while stateOf() builds a localized State for one row on each call. It settles the rows that need
 * nothing first, then the checking phase, then camera and microphone together, then window
 * control, and the first match wins. No result is kept between calls, so a caller asks again when
 * the phase, the facts or the language change.
 */
#include "Quorvel/Onboarding/OnboardingPermissionRows.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

namespace {

using Look = OnboardingPermissionRows::State::Look;
using Camera = PermissionFacts::Camera;
using Microphone = PermissionFacts::Microphone;
using WindowControl = PermissionFacts::WindowControl;

// Translates at the moment of the call, so a State carries its text in the language then in use
// and has to be built again after a language change. QT_TRANSLATE_NOOP in the callers only marks
// the literal for extraction and passes it through.
OnboardingPermissionRows::State state(Look look, const char* status, std::optional<OnboardingSettingsPane> pane = {})
{
    return {look, kit::tr(status), pane};
}

} // namespace

const QList<OnboardingPermissionRows::Row>& OnboardingPermissionRows::rows()
{
    // Built once on the first call and constant from then on, so references from row() stay valid
    // until the program exits. The texts stay source literals: translating them here would freeze
    // the table in the language of that first call.
    static const QList<Row> table{
        {OnboardingPermission::fullDisk, QT_TRANSLATE_NOOP("Quorvel", "Full Disk Access"),
         QT_TRANSLATE_NOOP("Quorvel", "Linux has none: the cleaner sees what your account may read."),
         nullptr, "externaldrive.fill.badge.checkmark", &SystemColors::blue},
        {OnboardingPermission::location, QT_TRANSLATE_NOOP("Quorvel", "Location (Wi-Fi Name Only)"),
         QT_TRANSLATE_NOOP("Quorvel", "Linux shows the Wi-Fi name without it. GPS is never read."),
         nullptr, "wifi", &SystemColors::cyan},
        {OnboardingPermission::cameraAndMic, QT_TRANSLATE_NOOP("Quorvel", "Camera & Microphone"),
         QT_TRANSLATE_NOOP("Quorvel", "Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera "
                                      "when your account is in the \"video\" group or your login session was given "
                                      "the device; the microphone comes through the sound server."),
         QT_TRANSLATE_NOOP("Quorvel", "Quick Mirror and mic mute stay inactive until both can be used."), "camera.fill",
         &SystemColors::pink},
        {OnboardingPermission::accessibility, QT_TRANSLATE_NOOP("Quorvel", "Accessibility"),
         QT_TRANSLATE_NOOP("Quorvel", "Enables drag-to-snap window tiling and global hotkeys. On Linux there is "
                                      "nothing to grant: it takes an X11 session whose window manager follows the "
                                      "EWMH standard."),
         QT_TRANSLATE_NOOP("Quorvel", "Window Snap and global shortcuts remain disabled."), "accessibility",
         &SystemColors::purple},
    };
    return table;
}

const OnboardingPermissionRows::Row& OnboardingPermissionRows::row(OnboardingPermission permission)
{
    for (const Row& r : rows())
        if (r.permission == permission)
            return r;
    // A permission without a row gets the first one, fullDisk, so there is a row to refer to
    // whatever is passed.
    return rows().front();
}

OnboardingPermissionRows::State OnboardingPermissionRows::stateOf(OnboardingPermission permission,
                                                                  PermissionMonitor::Phase phase,
                                                                  const PermissionFacts& facts,
                                                                  const std::function<bool(OnboardingSettingsPane)>& hasPane)
{
    // Neither needs a permission on Linux: never missing, whatever the probe says.
    if (permission == OnboardingPermission::fullDisk || permission == OnboardingPermission::location)
        return state(Look::notNeeded, QT_TRANSLATE_NOOP("Quorvel", "Not needed on Linux"));
    // Comes after the two fixed rows, so those never show a checking look. During this phase the
    // facts are not read at all.
    if (phase == PermissionMonitor::Phase::checking)
        return state(Look::checking, QT_TRANSLATE_NOOP("Quorvel", "Checking…"));
    // An empty hasPane counts as a desktop without pages; calling it untested would throw
    // std::bad_function_call.
    const auto offer = [&hasPane](OnboardingSettingsPane pane) -> std::optional<OnboardingSettingsPane> {
        return hasPane && hasPane(pane) ? std::optional(pane) : std::nullopt;
    };

    if (permission == OnboardingPermission::cameraAndMic) {
        // The row covers two devices but granted() gives one verdict for the pair; the single
        // facts below only serve to say what is wrong.
        if (facts.granted().contains(OnboardingPermission::cameraAndMic))
            return state(Look::granted, QT_TRANSLATE_NOOP("Quorvel", "Granted"));
        // The microphone's page is offered whenever the microphone is what
        // is missing as well; the camera's only when a camera is there but
        // closed to this user (a page cannot make a camera appear).
        const bool micMissing = facts.microphone == Microphone::noInput || facts.microphone == Microphone::noSoundServer;
        // An empty optional compared with a value is false, so an unknown fact offers no page.
        // With the camera at noAccess and the microphone at noInput, the camera's page wins if the
        // desktop has it; if not, pane is still empty and the microphone's page gets its turn.
        std::optional<OnboardingSettingsPane> pane =
            facts.camera == Camera::noAccess ? offer(OnboardingSettingsPane::camera) : std::nullopt;
        if (!pane && micMissing)
            pane = offer(OnboardingSettingsPane::microphone);
        // The status names the first trouble, camera before microphone, and is chosen apart from
        // the pane: noDevice with noInput reads "No camera found" while the button leads to the
        // microphone's page. The empty check has to precede the dereferences below.
        if (!facts.camera)
            return state(Look::unknown, QT_TRANSLATE_NOOP("Quorvel", "Unknown"), pane);
        if (*facts.camera == Camera::noDevice)
            return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No camera found"), pane);
        if (*facts.camera == Camera::noAccess)
            return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No camera access"), pane);
        if (!facts.microphone)
            return state(Look::unknown, QT_TRANSLATE_NOOP("Quorvel", "Unknown"), pane);
        if (*facts.microphone == Microphone::noSoundServer)
            return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No sound server"), pane);
        return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No microphone found"), pane);
    }

    if (permission == OnboardingPermission::accessibility) {
        if (!facts.windowControl)
            return state(Look::unknown, QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
        // There is no default case, so a compiler can warn about a new value without a status; at
        // run time such a value would fall through to unknown at the end. No pane is passed, as
        // the panes cover only camera and microphone.
        switch (*facts.windowControl) {
        case WindowControl::x11WithEwmh: return state(Look::granted, QT_TRANSLATE_NOOP("Quorvel", "Granted"));
        case WindowControl::x11WithoutEwmh:
            return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No EWMH window manager"));
        case WindowControl::wayland: return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "Unavailable on Wayland"));
        case WindowControl::noWindowSystem: return state(Look::missing, QT_TRANSLATE_NOOP("Quorvel", "No X11 display"));
        }
    }
    return state(Look::unknown, QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
}

QString OnboardingPermissionRows::paneName(OnboardingSettingsPane pane)
{
    // Whatever is not camera reads "microphone", so a third pane would need its own branch here.
    return pane == OnboardingSettingsPane::camera ? QStringLiteral("camera") : QStringLiteral("microphone");
}

} // namespace quorvel
