#pragma once

#include "QuorvelKit/Platform/DesktopSettingKeys.h"

namespace quorvel {

// The desktop's settings through GIO's GSettings, for this user only (the
// default backend: dconf on a desktop; GSETTINGS_BACKEND and
// GSETTINGS_SCHEMA_DIR point it elsewhere, as tests do). Schemas are looked
// up in the installed schema source first, so a missing one is an answer and
// never GIO's abort; a value is checked against the key's type and range
// before it is written.
class GSettingsKeys final : public DesktopSettingKeys {
public:
    bool hasKey(const QString& schema, const QString& key) override;
    std::optional<bool> holds(const QString& schema, const QString& key, const QString& value) override;
    bool write(const QString& schema, const QString& key, const QString& value) override;
    bool reset(const QString& schema, const QString& key) override;
};

} // namespace quorvel
