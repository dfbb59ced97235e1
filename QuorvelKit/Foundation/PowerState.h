#pragma once

namespace quorvel {

// acPowered: on external power and not charging. No stored form.
enum class PowerState { charging, discharging, acPowered, unknown };

} // namespace quorvel
