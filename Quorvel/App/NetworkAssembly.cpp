/*
 * Gives the network screens what they work with, as structs of functions and pointers, so that the
 * views need not know the kit. tabServices fills the network detail's services, usageSheet those
 * of the usage history, and testerMaker returns a factory for speed testers. The functions read
 * the kit when they are called rather than when they are made, so the views see the current state.
 * The one object held here is the process control, made by tabServices and dropped by
 * closeWindows. Questions and the export dialog run under the dismiss guard.
 */
#include "Quorvel/App/NetworkAssembly.h"

#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/ScreenCommons.h"
#include "Quorvel/Dashboard/OverviewContext.h"
#include "Quorvel/Network/NetworkInterfacesSheet.h"
#include "Quorvel/Network/StealthSecurityShieldSheet.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxICMPPing.h"
#include "QuorvelKit/Platform/Linux/Network/LinuxInterfaceAddressSource.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "QuorvelKit/Privacy/PublicIPLookup.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceInventory.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>

namespace quorvel {

NetworkAssembly::NetworkAssembly(const KitGraph& kit, CaptureAssembly& capture, PopoverDismissGuard& dismissGuard)
    : m_kit(kit), m_capture(capture), m_dismissGuard(dismissGuard)
{
}

NetworkAssembly::~NetworkAssembly() = default;

void NetworkAssembly::closeWindows()
{
    // Services from tabServices carry this object as a bare pointer, so the views using them must
    // be gone before this runs. A later tabServices call makes a new one.
    m_processControl.reset();
}

InstantSpeedTest::MakeTester NetworkAssembly::testerMaker() const
{
    // The factory owns one ping, shared by the testers it makes: three tests mean three testers
    // and one LinuxICMPPing. It refers to the kit and not to this object, so the kit has to
    // outlive the factory and its testers.
    return [&kit = m_kit, ping = std::make_shared<LinuxICMPPing>()] {
        NetworkSpeedTester::Dependencies tester;
        tester.connection = [&kit] { return ActiveNetworkIdentifier::resolvedConnection(*kit.path, *kit.wifi); };
        tester.mediumPresent = [&kit](ActiveConnectionMedium medium) {
            return NetworkSpeedTester::isMediumPresent(kit.interfaceTypes->currentPath(), medium);
        };
        tester.ping = ping;
        return std::make_unique<NetworkSpeedTester>(*kit.settings, std::move(tester));
    };
}

NetworkUsageSheet::Dependencies NetworkAssembly::usageSheet(std::function<void()> close) const
{
    // The session store may be null. Both reads then answer with a finished future holding an
    // empty list, so the sheet follows the same path as for a history with no entries.
    NetworkSessionStore* sessions = m_kit.networkSessions.get();
    NetworkUsageSheet::Dependencies sheet;
    sheet.dailyTotals = dailyNetworkTotalsOf(m_kit.recorder);
    sheet.sessions = [sessions] {
        return sessions ? sessions->getSessions() : QtFuture::makeReadyFuture(QList<NetworkSessionRecord>{});
    };
    sheet.speedTests = [sessions] {
        return sessions ? sessions->getSpeedTests() : QtFuture::makeReadyFuture(QList<SpeedTestHistoryRecord>{});
    };
    // The file goes where the user chooses; the popover stays open meanwhile.
    sheet.chooseExportPath = [&guard = m_dismissGuard](QWidget* from, const QString& suggested) {
        // The suggested name is joined to the documents folder: with /home/u/Documents and
        // usage.csv the dialog starts at /home/u/Documents/usage.csv. A cancelled dialog returns
        // an empty string, which is passed on as it is, so the caller has to treat empty as no
        // choice.
        return guard.whileModal([&] {
            return QFileDialog::getSaveFileName(
                from, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export CSV")),
                QDir(documentsFolder()).filePath(suggested),
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CSV files (*.csv)")));
        });
    };
    sheet.done = std::move(close);
    return sheet;
}

NetworkTabServices NetworkAssembly::tabServices(SheetPresenter& sheets, OverviewContext& overview,
                                                std::function<QWidget*(std::function<void()> close)> makeUsageSheet)
{
    // Made once and kept across calls, so that services handed out earlier still point at a live
    // object when the detail is built again.
    if (!m_processControl)
        m_processControl = std::make_unique<PidfdProcessControl>();
    NetworkTabServices services;
    services.radar = &ProcessNetworkRadarEngine::shared();
    services.processControl = m_processControl.get();
    services.shield = &StealthSecurityShieldEngine::shared();
    services.publicAddress = [] { return PublicIPLookup::shared().currentAddress(false); };
    services.copyText = copyToClipboard;
    services.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    services.revealer = m_capture.fileRevealer();
    // The radar's and the ports' rows show each program's icon as the lists of processes do.
    services.icons = &overview.icons();
    // Stopping a port's program asks first, over the popover kept open meanwhile.
    services.confirmStop = [&guard = m_dismissGuard](QWidget* from, const QString& question) {
        return guard.whileModal([&] {
            return askBeforeActing(from, {}, question, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Kill")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unsaved work in that program may be lost.")));
        });
    };
    services.sheets = &sheets;
    services.makeInterfacesSheet = [](std::function<void()> close) -> QWidget* {
        NetworkInterfacesSheet::Dependencies sheet;
        // Each read makes its own address source and drops it afterwards, so the sheet gets the
        // interfaces as they are at that moment and nothing stays open between reads.
        sheet.read = [] {
            LinuxInterfaceAddressSource addresses;
            return NetworkInterfaceInventory::current(addresses);
        };
        sheet.copyText = copyToClipboard;
        sheet.done = std::move(close);
        // The sheet is made without a parent, so whoever asked for it has to take ownership.
        return new NetworkInterfacesSheet(std::move(sheet));
    };
    services.makeShieldSheet = [](std::function<void()> close) -> QWidget* {
        return new StealthSecurityShieldSheet(StealthSecurityShieldEngine::shared(), std::move(close));
    };
    // The speed test card runs the program's one speed test; its results are
    // kept in both histories, and "Clear" empties both after one question.
    NetworkSessionStore* sessions = m_kit.networkSessions.get();
    services.speedTest = &overview.speedTest();
    // Without a Wi-Fi tracker the card gets the empty details instead of a null to check.
    services.wifiRadio = [wifi = m_kit.wifi] { return wifi ? wifi->currentRadioDetails() : WiFiRadioDetails::empty(); };
    services.speedTestService = [settings = m_kit.settings] { return NetworkSpeedTester::serviceURL(*settings); };
    services.confirmClear = [&guard = m_dismissGuard](QWidget* from, const QString& question) {
        return guard.whileModal([&] {
            return askBeforeActing(from, {}, question, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete")));
        });
    };
    // With no session store there is nothing to clear; the finished future still lets whoever
    // waits for the clearing go on.
    services.clearSessionSpeedTests = [sessions] {
        return sessions ? sessions->clearSpeedTests() : QtFuture::makeReadyFuture();
    };
    // The detail is built from the history's record type, so a fresh result is converted first.
    services.makeSpeedTestDetail = [](const SpeedTestRecord& record, std::function<void()> close) {
        return makeSpeedTestDetail(SpeedTestHistoryRecord::fromRecord(record), std::move(close));
    };
    // The usage sheet's maker comes from the caller, because it is the caller that turns
    // usageSheet's dependencies into a widget.
    services.makeUsageSheet = std::move(makeUsageSheet);
    return services;
}

} // namespace quorvel
