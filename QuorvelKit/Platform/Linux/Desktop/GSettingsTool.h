#pragma once

#include "QuorvelKit/Platform/DesktopSettingKeys.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// What a desktop tool (gsettings, xfconf-query, ...) prints, trimmed, run by
// argument vector with a deadline; absent when the tool is missing, fails or
// runs past its deadline.
std::optional<QString> desktopToolOutput(const QString& tool, const QStringList& arguments, double timeoutSeconds);

// The desktop's settings through the gsettings tool, run in a child process
// by argument vector with a deadline. Nothing of GIO's settings machinery
// runs in this process: the settings store's client (dconf on a desktop)
// starts threads of its own that never end, so a question asked once would
// keep them for the program's life. The child sees this process's
// environment (GSETTINGS_BACKEND, XDG_CONFIG_HOME), as GIO would.
class GSettingsTool final : public DesktopSettingKeys {
public:
    static constexpr double toolTimeoutSeconds = 3.0;

    explicit GSettingsTool(QString tool = QStringLiteral("/usr/bin/gsettings"));

    // The key's value in GVariant's text form; absent without the tool, the
    // schema or the key.
    std::optional<QString> get(const QString& schema, const QString& key);
    // Writes a value in GVariant's text form; the tool waits for the store.
    bool set(const QString& schema, const QString& key, const QString& value);

    bool hasKey(const QString& schema, const QString& key) override;
    std::optional<bool> holds(const QString& schema, const QString& key, const QString& value) override;
    bool write(const QString& schema, const QString& key, const QString& value) override;
    bool reset(const QString& schema, const QString& key) override;

private:
    std::optional<QString> run(const QStringList& arguments);

    QString m_tool;
};

} // namespace quorvel
