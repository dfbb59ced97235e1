target_sources(QuorvelKitPlatformLinux PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxDBusClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus/LinuxDBusClient.h
)

# The desktop's and the system's services are spoken to through classes
# generated at build time (qdbusxml2cpp) from the description of each
# interface used, kept beside the backends that use it: a method name, an
# argument or a reply type that disagrees with the description fails the build.
# The tests' stand-ins implement the same descriptions (quorvel_dbus_adaptor).

# The generated sources of each target, in the order they were added, for
# quorvel_dbus_batches.
function(quorvel_dbus_record_generated target)
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_property(GLOBAL APPEND PROPERTY quorvel_dbus_generated_${target} ${sources})
endfunction()

# quorvel_dbus_batches(TARGET)
#   Compiles the proxies and adaptors generated for TARGET so far in batches
#   of eight, each batch one source that includes them, instead of one by
#   one: each of them parses the whole QtDBus header, which is most of its
#   compile time, and a target holds dozens. The batches are files of their
#   own, so the unity batches of the target's written sources stay as they
#   were. Call it once all of the target's interfaces are added.
function(quorvel_dbus_batches target)
  get_property(generated GLOBAL PROPERTY quorvel_dbus_generated_${target})
  set_source_files_properties(${generated} PROPERTIES HEADER_FILE_ONLY ON)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/dbus)
  set(batch 0)
  set(content "")
  set(in_batch 0)
  list(LENGTH generated left)
  foreach(source IN LISTS generated)
    # Beside the batch, by name alone: the batch reads the same in every
    # checkout, and the compiler cache finds it again.
    get_filename_component(source_folder ${source} DIRECTORY)
    if(source_folder STREQUAL folder)
      get_filename_component(source ${source} NAME)
    endif()
    string(APPEND content "#include \"${source}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    math(EXPR left "${left} - 1")
    if(in_batch EQUAL 8 OR left EQUAL 0)
      set(file ${folder}/${target}_batch_${batch}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
      set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      target_sources(${target} PRIVATE ${file})
      math(EXPR batch "${batch} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
endfunction()

# quorvel_dbus_proxy(TARGET XML CLASS [INCLUDE header])
#   The proxy CLASS for the interface described in XML, compiled into TARGET;
#   its sources include it as "dbus/CLASS.h". INCLUDE names the header that
#   declares the structured types the description's annotations name.
function(quorvel_dbus_proxy target xml class)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "INCLUDE" "")
  get_filename_component(xml ${xml} ABSOLUTE)
  set_source_files_properties(${xml} PROPERTIES NO_NAMESPACE ON CLASSNAME ${class})
  if(arg_INCLUDE)
    set_source_files_properties(${xml} PROPERTIES INCLUDE ${arg_INCLUDE})
  endif()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dbus)
  qt_add_dbus_interface(generated ${xml} dbus/${class})
  set_source_files_properties(${generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${generated})
  quorvel_dbus_record_generated(${target} ${generated})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# quorvel_dbus_adaptor(TARGET XML CLASS PARENT PARENT_HEADER)
#   The adaptor CLASS that serves the interface described in XML for an object
#   of class PARENT (declared in PARENT_HEADER), compiled into TARGET: each
#   method of the description calls PARENT's member of the same name and
#   signature, so a stand-in that lacks one, or answers another way, fails to
#   build; its sources include it as "dbus/CLASS.h".
function(quorvel_dbus_adaptor target xml class parent parent_header)
  get_filename_component(xml ${xml} ABSOLUTE)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dbus)
  qt_add_dbus_adaptor(generated ${xml} ${parent_header} ${parent} dbus/${class} ${class})
  set_source_files_properties(${generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${generated})
  quorvel_dbus_record_generated(${target} ${generated})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

set(quorvel_dbus ${CMAKE_CURRENT_LIST_DIR}/Linux/DBus)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${quorvel_dbus}/EveryPathSignal.cpp
  ${quorvel_dbus}/EveryPathSignal.h
  ${quorvel_dbus}/LogindInhibitorEntry.cpp
  ${quorvel_dbus}/LogindInhibitorEntry.h
  ${quorvel_dbus}/ProxyPropertyRead.h
  ${quorvel_dbus}/ScreenSaverSignals.cpp
  ${quorvel_dbus}/ScreenSaverSignals.h
)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.DBus.Properties.xml DBusPropertiesProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.login1.Manager.xml Login1ManagerProxy
  INCLUDE QuorvelKit/Platform/Linux/DBus/LogindInhibitorEntry.h)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.login1.Session.xml Login1SessionProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.login1.Session.Signals.xml
  Login1SessionSignalsProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.ScreenSaver.xml ScreenSaverProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.gnome.ScreenSaver.xml GnomeScreenSaverProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.hostname1.xml Hostname1Proxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/org.freedesktop.FileManager1.xml
  FileManager1Proxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.UPower.PowerProfiles.xml PowerProfilesProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/net.hadess.PowerProfiles.xml HadessPowerProfilesProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.DBus.xml BusDaemonProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.UPower.xml UPowerProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.UPower.Device.xml UPowerDeviceProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/org.freedesktop.portal.Settings.xml
  PortalSettingsProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${CMAKE_CURRENT_LIST_DIR}/Linux/Desktop/org.kde.StatusNotifierWatcher.xml
  StatusNotifierWatcherProxy)
# ModemManager, BlueZ and UDisks2 list their objects through the standard
# object manager.
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${quorvel_dbus}/DBusManagedObjects.cpp
  ${quorvel_dbus}/DBusManagedObjects.h
  ${quorvel_dbus}/DBusTypeRegistration.h
)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.DBus.ObjectManager.xml ObjectManagerProxy
  INCLUDE QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.bluez.Adapter1.xml BlueZAdapterProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.bluez.Device1.xml BlueZDeviceProxy)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.bluez.Battery1.xml BlueZBatteryProxy)
include(${CMAKE_CURRENT_LIST_DIR}/Linux/Network/NetworkDBus.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Linux/Portal/PortalDBus.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Linux/Storage/StorageDBus.cmake)

# The maintenance tasks' DNS cache flush (systemd-resolved).
target_sources(QuorvelKitPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ResolverCache.h
)
target_sources(QuorvelKitPlatformLinux PRIVATE
  ${quorvel_dbus}/ResolvedResolverCache.cpp
  ${quorvel_dbus}/ResolvedResolverCache.h
)
set_source_files_properties(${quorvel_dbus}/ResolvedResolverCache.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
quorvel_dbus_proxy(QuorvelKitPlatformLinux ${quorvel_dbus}/org.freedesktop.resolve1.Manager.xml Resolve1ManagerProxy)
set_source_files_properties(${quorvel_dbus}/EveryPathSignal.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
