# The layers hold by construction: a source sees only the headers of the
# library it belongs to and of the libraries that library links. Each probe
# is one source holding one include, built (on its own, outside the build of
# everything) against one library; the test builds it and checks the answer.
#
# quorvel_layer_probe(NAME LIBRARY HEADER climbs|compiles)
function(quorvel_layer_probe name library header expect)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/layer_probes/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(layer_probe_${name} OBJECT EXCLUDE_FROM_ALL ${source})
  set_target_properties(layer_probe_${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(layer_probe_${name} PRIVATE ${library})
  add_test(NAME Layers.${name}
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target layer_probe_${name})
  # Builds share the build folder: one at a time.
  set_tests_properties(Layers.${name} PROPERTIES RESOURCE_LOCK quorvel_build_folder TIMEOUT 300)
  if(expect STREQUAL "climbs")
    # The compiler does not find the header (gcc's words, then clang's).
    string(REPLACE "." "\\." pattern "${header}")
    set_tests_properties(Layers.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${pattern}: No such file or directory;'${pattern}' file not found")
  endif()
endfunction()

# Includes that climb: a lower area, the views or the kit naming what is above.
quorvel_layer_probe(FoundationSeesNoPlatform QuorvelKitFoundation QuorvelKit/Platform/Settings.h climbs)
quorvel_layer_probe(TelemetrySeesNoStores QuorvelKitTelemetry QuorvelKit/Stores/PassRecorder.h climbs)
quorvel_layer_probe(PrivacySeesNoLinuxBackend QuorvelKitPrivacy QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h climbs)
quorvel_layer_probe(CaptureSeesNoCleaner QuorvelKitCapture QuorvelKit/Cleaner/TreeRemover.h climbs)
quorvel_layer_probe(ViewsSeeNoStores QuorvelViews QuorvelKit/Stores/SharedDevicesSnapshot.h climbs)
quorvel_layer_probe(KitSeesNoApplication QuorvelKitSync Quorvel/App/AppAssembly.h climbs)
quorvel_layer_probe(WidgetFiguresSeeNoHost QuorvelWidgetFigures QuorvelWidgets/Host/WidgetCatalog.h climbs)
# The program opens the media module; it never links the backends behind it.
quorvel_layer_probe(ApplicationSeesNoMediaBackends QuorvelApp QuorvelMedia/LinkedMediaParts.h climbs)
# Nor does it link Qt Multimedia: the editor's preview player comes with the player module, over FFmpeg.
quorvel_layer_probe(ApplicationSeesNoMultimedia QuorvelApp QMediaPlayer climbs)
# The same kind of include pointing down builds: the probes fail for the climb alone.
quorvel_layer_probe(StoresSeeTelemetry QuorvelKitStores QuorvelKit/Telemetry/PassSink.h compiles)
quorvel_layer_probe(SyncSeesControl QuorvelKitSync QuorvelKit/Control/MicMuteController.h compiles)
quorvel_layer_probe(ViewsSeePlatform QuorvelViews QuorvelKit/Platform/DeviceListSource.h compiles)
quorvel_layer_probe(ApplicationSeesMediaModule QuorvelApp QuorvelMedia/MediaModule.h compiles)
# The composition root sees the Linux backends in their facility folders.
quorvel_layer_probe(ApplicationSeesLinuxBackend QuorvelApp QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h compiles)

# The application's walls: the shared parts see no shell and no screen, the
# shell sees no screen, a screen sees no other screen and not the root, and
# only the root sees the Linux backends.
quorvel_layer_probe(PartsSeeNoShell QuorvelAppParts Quorvel/Shell/MenuBarOverflowController.h climbs)
quorvel_layer_probe(PartsSeeNoScreen QuorvelAppParts Quorvel/Power/BatteryHistoryViewer.h climbs)
quorvel_layer_probe(ShortcutsSeeNoShell QuorvelAppShortcuts Quorvel/Popover/OverviewDetailPanel.h climbs)
quorvel_layer_probe(ShellSeesNoScreen QuorvelAppShell Quorvel/Dashboard/CardConfigureView.h climbs)
quorvel_layer_probe(ShellSeesNoSettings QuorvelAppShell Quorvel/Settings/PreferencesWindowController.h climbs)
quorvel_layer_probe(DisksSeeNoNetwork QuorvelAppDisks Quorvel/Network/NetworkShieldPanel.h climbs)
quorvel_layer_probe(DisksSeeNoSettings QuorvelAppDisks Quorvel/Settings/PreferencesWindowController.h climbs)
quorvel_layer_probe(NetworkSeesNoDisks QuorvelAppNetwork Quorvel/Storage/DiskMapView.h climbs)
quorvel_layer_probe(DevicesSeeNoCleanerParts QuorvelAppDevices Quorvel/DiskParts/CleanerTabServices.h climbs)
quorvel_layer_probe(DataPlanSeesNoNetwork QuorvelAppDataPlan Quorvel/Network/NetworkShieldPanel.h climbs)
quorvel_layer_probe(NetworkSeesNoSystem QuorvelAppNetwork Quorvel/System/SystemTabView.h climbs)
quorvel_layer_probe(SystemSeesNoDevices QuorvelAppSystem Quorvel/Devices/ConnectedDevicesTabView.h climbs)
quorvel_layer_probe(SettingsSeesNoPower QuorvelAppSettings Quorvel/Power/BatteryHistoryViewer.h climbs)
quorvel_layer_probe(DashboardSeesNoPower QuorvelAppDashboard Quorvel/Power/BatteryHistoryViewer.h climbs)
quorvel_layer_probe(PowerSeesNoDashboard QuorvelAppPower Quorvel/Dashboard/CardConfigureView.h climbs)
quorvel_layer_probe(TogglesSeeNoCapture QuorvelAppToggles Quorvel/Capture/BeautifierPanel.h climbs)
quorvel_layer_probe(ShowcaseSeesNoNetwork QuorvelAppShowcase Quorvel/Network/NetworkShieldPanel.h climbs)
quorvel_layer_probe(ScreenSeesNoRoot QuorvelAppSettings Quorvel/App/AppAssembly.h climbs)
quorvel_layer_probe(ShellSeesNoRoot QuorvelAppShell Quorvel/App/AppAssembly.h climbs)
quorvel_layer_probe(ScreenSeesNoLinuxBackend QuorvelAppNetwork QuorvelKit/Platform/Linux/Proc/BootTimeClock.h climbs)
quorvel_layer_probe(ShellSeesNoLinuxBackend QuorvelAppShell QuorvelKit/Platform/Linux/Proc/BootTimeClock.h climbs)
quorvel_layer_probe(PartsSeeNoLinuxBackend QuorvelAppParts QuorvelKit/Platform/Linux/Proc/BootTimeClock.h climbs)
# Down the walls builds: a screen sees the shell and the shared parts, the disk
# screens the parts they share, the shell the shortcuts.
quorvel_layer_probe(ScreenSeesShell QuorvelAppPower Quorvel/Popover/OverviewDetailPanel.h compiles)
quorvel_layer_probe(ScreenSeesParts QuorvelAppDataPlan Quorvel/Parts/NetworkUsageViewModel.h compiles)
quorvel_layer_probe(StorageSeesDiskParts QuorvelAppDisks Quorvel/DiskParts/CleanerTabServices.h compiles)
quorvel_layer_probe(ShellSeesShortcuts QuorvelAppShell Quorvel/Shortcuts/GlobalShortcutsController.h compiles)
