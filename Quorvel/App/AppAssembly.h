#pragma once

#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertKind.h"

#include <memory>
#include <optional>

class QApplication;

namespace quorvel {

struct ActionCommandLine;
class AppLanguageStore;
class CaptureAssembly;
class ControlAssembly;
class DataPlanAssembly;
class LanAssembly;
class OnboardingAssembly;
class PreferencesAssembly;
class PrivacyAssembly;
class ScreenFactory;
class ShortcutsAssembly;
class Settings;
class SingleInstanceGuard;
class SyncAssembly;
class XcbDisplayLossWatch;

// The application's composition root: builds the kit graph (KitGraph)
// once, in the order its constructor writes down (each part only after
// everything it uses), and the program's parts over it: control, LAN,
// privacy, sync, capture and the screens (ScreenFactory). It owns them,
// installs what the kit's shared() accessors hand out, and tears everything
// down in the order its destructor writes down. With AppActionAssembly, the
// only code of the application that names a Linux backend.
//
// Only the application records: it alone holds the shared container's writer
// and gives its engine a pass recorder. It alone notifies.
//
// Start-up runs in this order: the interface language, then the single-instance
// lock (a running copy is asked to quit) and the language's choice written
// back, then the rest of the graph; once the event loop runs, the launch
// sequence (finishLaunching) starts the long-lived parts. Quitting, a
// termination signal and the end of the session run the termination steps once.
class AppAssembly {
public:
    // Throws InstanceError when another copy holds the lock and can be
    // neither asked to quit nor ended, RuntimeFolderError when the runtime
    // folder takes no file.
    explicit AppAssembly(QApplication& app);
    ~AppAssembly();
    AppAssembly(const AppAssembly&) = delete;
    AppAssembly& operator=(const AppAssembly&) = delete;

    // Takes over the termination signals and the loss of the X server (both
    // quit in order) and runs the event loop, whose first turn runs the
    // launch sequence (the tray hub puts the tray icon up, or on a desktop
    // without a tray opens the dashboard window); answers the exit code.
    int run();

    // The program as started from its command line: answers a command-line
    // action, or picks the window system, makes sure the display answers,
    // makes the application object and runs the tray. Answers the exit code.
    static int runProgram(int& argc, char** argv);

    // Runs one command-line action with its own small graph (no tray, no
    // sampling), prints its answer and answers the exit code. Makes the
    // application object itself.
    static int runAction(const ActionCommandLine& command, int& argc, char** argv);
    // `--pairing-code` and `--join-account`: over this computer's account key
    // and the sync folder only; each prints its answer and answers the exit
    // code (1 on failure). `--pairing-code` runs until a computer has joined
    // through its code, the code expired or the command is stopped. A code
    // read from standard input when `fromStandardInput`.
    static int showPairingCode(int& argc, char** argv);
    static int joinAccount(const QString& code, bool fromStandardInput, int& argc, char** argv);

private:
    // The kit graph, in order; then the parts over it.
    void makeKitGraph();
    void makeParts();
    void connectApplication();
    // The launch sequence, once the event loop runs.
    void finishLaunching();
    // Publishes one of this computer's security alerts to the user's other machines.
    void publishSecurityAlert(EcosystemSecurityAlertKind kind, const QString& title, const QString& detail, Date now);
    // What quitting releases; runs once, whatever ends the program.
    void runTerminationSteps();
    // A newer copy asked this one to quit.
    void quitForNewerCopy();
    std::unique_ptr<SingleInstanceGuard> onlyCopy();

    QApplication& m_app;
    // Set from the first steps on (a newer copy may ask this one to quit
    // while it starts), so they come before everything else.
    bool m_inEventLoop = false;
    bool m_quitRequested = false;
    bool m_terminated = false;

    // The language comes before anything that builds a text, and the lock
    // before anything that writes (the settings file's own lock may be held
    // by a copy that hangs): the settings they read come first. Declared
    // before the graph, so the lock is held until everything else is gone.
    std::unique_ptr<Settings> m_settings;
    std::optional<Installed<Settings>> m_settingsInstalled;
    std::unique_ptr<AppLanguageStore> m_language;
    std::unique_ptr<SingleInstanceGuard> m_instance;

    KitGraph m_kit;

    // The parts, made empty with the root (their engines are made at launch)
    // and taken down by the destructor in the order it gives.
    std::unique_ptr<ControlAssembly> m_control;
    std::unique_ptr<LanAssembly> m_lan;
    std::unique_ptr<PrivacyAssembly> m_privacy;
    std::unique_ptr<SyncAssembly> m_sync;
    std::unique_ptr<CaptureAssembly> m_capture;
    std::unique_ptr<ShortcutsAssembly> m_shortcuts;
    // Before the screens, which make its screen: it goes after them.
    std::unique_ptr<DataPlanAssembly> m_dataPlan;
    std::unique_ptr<ScreenFactory> m_screens;
    std::unique_ptr<PreferencesAssembly> m_preferences;
    std::unique_ptr<OnboardingAssembly> m_onboarding;

    // The end of the X server quits in order; when it is met where the event
    // loop cannot be left, the termination steps run in place. Made by run()
    // and gone first, before anything those steps use.
    std::unique_ptr<XcbDisplayLossWatch> m_displayLoss;
};

} // namespace quorvel
