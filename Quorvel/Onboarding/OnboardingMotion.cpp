/*
 * Looks a kind up by scanning the table, falling back to its first entry.
 */
#include "Quorvel/Onboarding/OnboardingMotion.h"

namespace quorvel {

const OnboardingMotion::Preset& OnboardingMotion::of(Kind kind)
{
    for (const Preset& preset : presets)
        if (preset.kind == kind)
            return preset;
    return presets.front();
}

} // namespace quorvel
