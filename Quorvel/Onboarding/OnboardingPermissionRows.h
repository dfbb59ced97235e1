#pragma once

#include "Quorvel/Onboarding/PermissionMonitor.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// A page of the desktop's own settings the wizard can open for a missing
// permission.
enum class OnboardingSettingsPane { camera, microphone };

// The four rows of the wizard's permissions page, what each says, and how a
// row reads for what the probe found. The texts speak of this machine: the
// disk and the Wi-Fi name need no permission on Linux, the camera and the
// microphone are a matter of device access, window control a matter of the
// session and its window manager.
class OnboardingPermissionRows {
public:
    struct Row {
        OnboardingPermission permission;
        const char* title;
        const char* enables; // what it enables, and on Linux how
        const char* skipped; // "If skipped: ..."; nullptr where nothing can be missing
        const char* symbol;
        QColor SystemColors::*accent;
    };

    // In page order: fullDisk, location, cameraAndMic, accessibility.
    static const QList<Row>& rows();
    static const Row& row(OnboardingPermission permission);

    // How a row reads now.
    struct State {
        enum class Look { granted, notNeeded, missing, checking, unknown };
        Look look = Look::checking;
        QString status; // the capsule's words, localized
        // The settings page its button opens; none: no button.
        std::optional<OnboardingSettingsPane> pane;
        bool operator==(const State&) const = default;
    };

    // `hasPane` says whether this desktop has a page (and its program) for a pane.
    static State stateOf(OnboardingPermission permission, PermissionMonitor::Phase phase, const PermissionFacts& facts,
                         const std::function<bool(OnboardingSettingsPane)>& hasPane);

    // "camera", "microphone": for the log.
    static QString paneName(OnboardingSettingsPane pane);
};

} // namespace quorvel
