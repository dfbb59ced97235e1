#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The desktop's typed settings of this user, by schema and key (GSettings on
// GNOME and the desktops built on it). Values are written in GVariant's text
// form: "true", "0.1", "'none'". Reads and writes touch only this user's
// settings; a missing schema or key is an answer, never a fault.
class DesktopSettingKeys {
public:
    virtual ~DesktopSettingKeys() = default;

    // Whether the schema is installed and has the key.
    virtual bool hasKey(const QString& schema, const QString& key) = 0;
    // Whether the key holds `value`; absent when there is no such key or the
    // text is no value of the key's type.
    virtual std::optional<bool> holds(const QString& schema, const QString& key, const QString& value) = 0;
    // Writes `value`, then waits for the store; false when there is no such
    // key, the value does not fit the key (its type or range), or the store
    // refused it.
    virtual bool write(const QString& schema, const QString& key, const QString& value) = 0;
    // Gives the key back to the desktop's default.
    virtual bool reset(const QString& schema, const QString& key) = 0;
};

} // namespace quorvel
