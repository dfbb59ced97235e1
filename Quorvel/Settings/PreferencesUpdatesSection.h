#pragma once

#include "Quorvel/Settings/PreferencesSection.h"

#include <QPointer>

namespace quorvel { class SwitchToggle; }
namespace quorvel { class CapsuleButton; }

namespace quorvel {

class PreferencesRow;
class UpdaterController;

// The About tab's first section: the program's version and what the update
// check says. On this system the package manager installs updates; the
// check only reads an update feed that was set up, so without one the
// section names the version and says where updates come from, and offers
// no button and no switch. With a feed: the time of the last check (or the
// version a daily check found), "Check Now" (disabled, with a spinner, while
// a check runs; a check's failure is shown under the status), and the switch
// for the daily check. Nothing downloads updates here, so there is no
// switch for automatic downloads.
class PreferencesUpdatesSection : public PreferencesSection {
    Q_OBJECT
public:
    // `updater` may be none (no update check in this program); `version` is
    // the version text.
    PreferencesUpdatesSection(UpdaterController* updater, QString version, QWidget* parent = nullptr);

    PreferencesRow* statusRow() const { return m_status; }
    CapsuleButton* checkButton() const { return m_check; }
    SwitchToggle* automaticChecksSwitch() const { return m_automatic; }
    QWidget* spinner() const { return m_spinner; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QString feedHost() const;

    QPointer<UpdaterController> m_updater;
    QString m_version;
    PreferencesRow* m_status;
    CapsuleButton* m_check = nullptr;
    QWidget* m_spinner = nullptr;
    PreferencesRow* m_automaticRow = nullptr;
    SwitchToggle* m_automatic = nullptr;
    // The last user-started check's failure, shown until the next check.
    QString m_failure;
};

} // namespace quorvel
