/*
 * Exercises the launch-at-login preference together with the two things it works between: the wish
 * stored in the settings and the item registered with the desktop. The fixture uses an autostart
 * entry in a temporary folder, and a recording fake shows the order of register and unregister
 * calls and can refuse them. One settings key marks the first-start default as spent, the other
 * holds the wish. isEnabled() reflects the registered item rather than the wish, so the two may
 * differ after a refusal or a manual change.
 */
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/LoginItemService.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace quorvel;

namespace {

const QString configuredKey = QLatin1String(LaunchAtLoginPreference::configuredKey);
const QString enabledKey = QLatin1String(LaunchAtLoginPreference::enabledKey);

// A desktop that records the calls and can refuse registrations.
class RecordingLoginItems final : public LoginItemService {
public:
    bool enabled = false;
    bool refuseRegistration = false;
    QStringList calls;

    Status status() const override { return enabled ? Status::enabled : Status::notRegistered; }
    bool registerItem() override
    {
        calls.append(QStringLiteral("register"));
        // A refused registration leaves the item off, so status() agrees with the returned value.
        enabled = !refuseRegistration;
        return enabled;
    }
    bool unregisterItem() override
    {
        calls.append(QStringLiteral("unregister"));
        enabled = false;
        return true;
    }
};

struct LaunchAtLogin : ::testing::Test {
    // Declared first because the members below build their paths from it; it is also destroyed
    // last, after they are done with the folder.
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    // The space in the path makes the Exec line need quotes, which the first test checks.
    XdgAutostartLoginItem autostart{dir.filePath(QStringLiteral("autostart")), QStringLiteral("/opt/Quorvel Apps/quorvel")};
};

TEST_F(LaunchAtLogin, FirstStartTurnsItOnAndLaterStartsRepairIt)
{
    LaunchAtLoginPreference preference(autostart, settings);
    EXPECT_FALSE(preference.isEnabled());
    // Nothing is configured yet, so this call registers the item and stores both keys.
    preference.setupDefaultIfNeeded();
    EXPECT_TRUE(preference.isEnabled());
    EXPECT_TRUE(settings.boolValue(configuredKey));
    EXPECT_TRUE(settings.boolValue(enabledKey));
    const QByteArray entry = test::readFile(autostart.entryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    // The newline on each side proves that Exec stands on a line of its own with nothing after the
    // closing quote.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/Quorvel Apps/quorvel\"\n")) << entry.toStdString();

    // The user removed the entry by hand; the wish is still on.
    ASSERT_TRUE(QFile::remove(autostart.entryPath()));
    // The default is already spent, so this call takes the repair route: the wish is on and the
    // entry is missing, so it is written again.
    preference.setupDefaultIfNeeded();
    EXPECT_TRUE(preference.isEnabled());

    // Wish off but an entry present: left as the user has it.
    settings.setValue(enabledKey, false);
    preference.setupDefaultIfNeeded();
    EXPECT_TRUE(preference.isEnabled());

    preference.setEnabled(false);
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_FALSE(settings.boolValue(enabledKey));
}

TEST_F(LaunchAtLogin, WhileTheWizardIsPendingNothingIsWrittenUntilItsAnswer)
{
    LaunchAtLoginPreference preference(autostart, settings);
    EXPECT_TRUE(preference.isFirstStartPending());
    // Repairing must neither write an entry nor use up the first-start default while the question
    // is still open.
    preference.repairIfNeeded();
    EXPECT_FALSE(QFile::exists(autostart.entryPath())) << "no entry before the wizard is answered";
    EXPECT_TRUE(preference.isFirstStartPending());

    // Answered off: the default is spent and no entry is written, now or at the next start.
    preference.applyFirstRunChoice(false);
    EXPECT_FALSE(preference.isFirstStartPending());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    preference.setupDefaultIfNeeded();
    EXPECT_FALSE(preference.isEnabled());

    // Answered on (a second wizard run from Settings): the entry is written.
    preference.applyFirstRunChoice(true);
    EXPECT_TRUE(preference.isEnabled());
    EXPECT_TRUE(settings.boolValue(enabledKey));
}

TEST_F(LaunchAtLogin, DesktopSwitchesInTheEntryCount)
{
    // An entry without switches counts as on. Hidden=true or a false GNOME switch turns it off,
    // and "Hidden = True" shows that spaces and letter case do not matter.
    const struct { const char* entry; bool enabled; } cases[] = {
        {"[Desktop Entry]\nExec=quorvel\n", true},
        {"[Desktop Entry]\nExec=quorvel\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=quorvel\nHidden = True\n", false},
        {"[Desktop Entry]\nExec=quorvel\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=quorvel\nHidden=false\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Desktop Entry]\nExec=quorvel\n[Desktop Action off]\nHidden=true\n", true}, // another group's key
    };
    for (const auto& c : cases) {
        // Replaces the file behind the object's back, so status() has to read it afresh each time.
        test::writeFile(autostart.entryPath(), c.entry);
        EXPECT_EQ(autostart.status() == LoginItemService::Status::enabled, c.enabled) << c.entry;
    }
    ASSERT_TRUE(autostart.unregisterItem());
    EXPECT_EQ(autostart.status(), LoginItemService::Status::notRegistered);
    EXPECT_TRUE(autostart.unregisterItem()); // nothing to remove is fine
}

TEST_F(LaunchAtLogin, WritesRenewAndRefusalsKeepTheWish)
{
    RecordingLoginItems desktop;
    LaunchAtLoginPreference preference(desktop, settings);

    preference.setEnabled(false); // not registered: only the wish changes
    EXPECT_TRUE(desktop.calls.isEmpty());
    // Shows that the false was really stored and is not just a missing key.
    EXPECT_TRUE(settings.hasStoredValue(enabledKey));
    EXPECT_FALSE(settings.boolValue(enabledKey));

    preference.setEnabled(true);
    preference.setEnabled(true); // already on: renewed
    // The first call only registers. The second finds the item on, so it unregisters before
    // registering again.
    EXPECT_EQ(desktop.calls, (QStringList{QStringLiteral("register"), QStringLiteral("unregister"), QStringLiteral("register")}));

    preference.setEnabled(false);
    desktop.calls.clear();
    desktop.refuseRegistration = true;
    preference.setEnabled(true);
    EXPECT_FALSE(preference.isEnabled());
    EXPECT_TRUE(settings.boolValue(enabledKey));
    // The next start tries once more.
    settings.setValue(configuredKey, true);
    preference.setupDefaultIfNeeded();
    // One attempt comes from setEnabled and one from the start. Neither is preceded by an
    // unregister, since the item was off both times.
    EXPECT_EQ(desktop.calls, (QStringList{QStringLiteral("register"), QStringLiteral("register")}));
}

TEST(XdgAutostartLoginItem, QuotesTheExecutableForTheExecLine)
{
    // A plain path stays bare, and a space brings double quotes. A percent sign is doubled because
    // a single one starts a field code in Exec. Inside quotes, a quote, dollar or backslash is
    // escaped with a backslash, and the desktop file's own string escaping then doubles each
    // backslash: a quote ends up behind two of them, and one backslash becomes four.
    const struct { const char* path; const char* exec; } cases[] = {
        {"/usr/bin/quorvel", "/usr/bin/quorvel"},
        {"/opt/My Apps/quorvel", "\"/opt/My Apps/quorvel\""},
        {"/opt/100%/quorvel", "/opt/100%%/quorvel"},
        {"/opt/a\"b$c/quorvel", "\"/opt/a\\\\\"b\\\\$c/quorvel\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::execArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

} // namespace
