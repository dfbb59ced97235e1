# What `cmake --install` puts under the prefix, and the Debian packages CPack
# makes of it (`cpack -G DEB` in the build folder), one per install component:
#
#   quorvel (component program)
#     bin/quorvel, bin/quorvel-widgets        the programs
#     share/applications/                     both desktop entries
#     share/icons/hicolor/                    the icon, at fixed sizes and as SVG
#     share/metainfo/                         the AppStream description
#     share/man/man1/                         the manual pages
#     (in a shared-library build, the project's libraries the programs link)
#   quorvel-media (component media)
#     lib/<multiarch>/quorvel/quorvel-media.so  pictures, movies, text and codes in
#                                             pictures, the recorder's writers
#     lib/<multiarch>/quorvel/quorvel-player.so the recording editor's preview
#     lib/<multiarch>/quorvel/quorvel-movie-writer the recorder's encoder, a
#                                             program started for each recording
#   quorvel-phone (component phone)
#     lib/<multiarch>/quorvel/quorvel-phone.so  phones and tablets attached by USB
#   quorvel-contacts (component contacts)
#     lib/<multiarch>/quorvel/quorvel-contacts.so  the contact cleaner's address books
#   and each package its share/doc/<package>/ (copyright, changelog).
#
# The program opens the modules on first use and works without any of them:
# its package only recommends theirs, and each use of a missing module says
# which package to install. In a shared-library build (the test build) the
# project's own libraries go into the private folder too, each with the
# package of the programs or module that links it. CPack gives a package
# ldconfig calls in its maintainer scripts when it has libraries in lib/ or
# one folder below; the private folder is two below (lib/<multiarch>/quorvel),
# so the packages have no maintainer scripts: the modules are private, and
# ldconfig has nothing to do with them.
#
# The interface languages are built into the program (:/i18n) and need no
# file of their own. Every destination is relative: nothing is written outside
# the prefix.

# The version the manual pages, the AppStream description and the changelog carry.
set(QUORVEL_VERSION ${PROJECT_VERSION})
# The AppStream id, in the reverse-DNS, lower-case form AppStream recommends.
set(QUORVEL_APPSTREAM_ID org.quorvel.quorvel)

set(QUORVEL_INSTALL_BIN bin)
# QUORVEL_INSTALL_PRIVATE_LIB (the top CMakeLists.txt) is the private folder
# the module loader looks in, relative to the program's ../.

# The packages, by component.
set(quorvel_components program media phone contacts)
set(quorvel_package_program quorvel)
set(quorvel_package_media quorvel-media)
set(quorvel_package_phone quorvel-phone)
set(quorvel_package_contacts quorvel-contacts)

# install(TARGETS) of `targets` into `destination` for `component`. A
# stripped install (`cmake --install --strip`, and every cpack run) also
# drops the sections that only name the compiler and linker (.comment,
# .note), as Debian's own packaging does.
function(quorvel_install_binaries component destination)
  set(targets ${ARGN})
  install(TARGETS ${targets}
    RUNTIME DESTINATION ${destination} COMPONENT ${component}
    LIBRARY DESTINATION ${destination} COMPONENT ${component})
  set(files "")
  foreach(target IN LISTS targets)
    list(APPEND files "$<TARGET_FILE_NAME:${target}>")
  endforeach()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(file IN ITEMS ${files})
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/\${file}\" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(FATAL_ERROR \"${CMAKE_OBJCOPY} could not drop the compiler's notes from \${file}\")
        endif()
      endforeach()
    endif()" COMPONENT ${component})
endfunction()

quorvel_install_binaries(program ${QUORVEL_INSTALL_BIN} quorvel quorvel-widgets)
quorvel_install_binaries(media ${QUORVEL_INSTALL_PRIVATE_LIB} quorvel_media_module quorvel_player_module
  quorvel-movie-writer)
quorvel_install_binaries(phone ${QUORVEL_INSTALL_PRIVATE_LIB} quorvel_phone_module)
quorvel_install_binaries(contacts ${QUORVEL_INSTALL_PRIVATE_LIB} quorvel_contacts_module)

# A shared-library build (the test build) installs its project libraries with
# the programs; the product's static build has none. The backends only a
# module links go with that module's package, the rest with the program's.
if(QUORVEL_SHARED_LIBS)
  function(quorvel_collect_shared_libraries directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    set(found "")
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND found ${target})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
      quorvel_collect_shared_libraries(${subdirectory} below)
      list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()
  set(quorvel_shared_libraries "")
  foreach(area QuorvelKit QuorvelWidgets/Views QuorvelMedia Quorvel QuorvelWidgets)
    quorvel_collect_shared_libraries(${PROJECT_SOURCE_DIR}/${area} libraries)
    list(APPEND quorvel_shared_libraries ${libraries})
  endforeach()
  list(REMOVE_DUPLICATES quorvel_shared_libraries)
  set(quorvel_module_backends_media QuorvelMediaBackends QuorvelPreviewPlayerBackend QuorvelFFmpegSupport)
  set(quorvel_module_backends_phone QuorvelPhoneBackend)
  set(quorvel_module_backends_contacts QuorvelContactsBackend)
  foreach(component media phone contacts)
    list(REMOVE_ITEM quorvel_shared_libraries ${quorvel_module_backends_${component}})
    quorvel_install_binaries(${component} ${QUORVEL_INSTALL_PRIVATE_LIB} ${quorvel_module_backends_${component}})
  endforeach()
  quorvel_install_binaries(program ${QUORVEL_INSTALL_PRIVATE_LIB} ${quorvel_shared_libraries})
  set(quorvel_shared_library_folders "")
  foreach(library IN LISTS quorvel_shared_libraries)
    get_target_property(folder ${library} BINARY_DIR)
    list(APPEND quorvel_shared_library_folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES quorvel_shared_library_folders)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/Quorvel/App/quorvel.desktop
              ${PROJECT_SOURCE_DIR}/QuorvelWidgets/Host/quorvel-widgets.desktop
  DESTINATION share/applications COMPONENT program)

# The icon: the SVG as drawn, and PNGs rendered from it at build time.
set(quorvel_icon_sizes 16 22 24 32 48 64 128 256 512)
add_executable(quorvel_icon_render ${CMAKE_CURRENT_LIST_DIR}/IconRender.cpp)
target_link_libraries(quorvel_icon_render PRIVATE Qt6::Gui Qt6::Svg)
set(quorvel_icon_dir ${PROJECT_BINARY_DIR}/packaging/icons)
set(quorvel_icon_pngs "")
foreach(size IN LISTS quorvel_icon_sizes)
  list(APPEND quorvel_icon_pngs ${quorvel_icon_dir}/quorvel-${size}.png)
endforeach()
add_custom_command(OUTPUT ${quorvel_icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${quorvel_icon_dir}
  COMMAND quorvel_icon_render ${CMAKE_CURRENT_LIST_DIR}/icons/quorvel.svg ${quorvel_icon_dir} ${quorvel_icon_sizes}
  DEPENDS quorvel_icon_render ${CMAKE_CURRENT_LIST_DIR}/icons/quorvel.svg
  COMMENT "Rendering the program's icon")
add_custom_target(quorvel_icons ALL DEPENDS ${quorvel_icon_pngs})
foreach(size IN LISTS quorvel_icon_sizes)
  install(FILES ${quorvel_icon_dir}/quorvel-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quorvel.png COMPONENT program)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/quorvel.svg DESTINATION share/icons/hicolor/scalable/apps
  COMPONENT program)

# The AppStream description, the manual pages and the packages' changelog
# carry the project's version; the pages and the changelog are installed
# compressed, as manual readers and Debian expect.
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvel.metainfo.xml
  ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUORVEL_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo
  COMPONENT program)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(quorvel_compressed "")
foreach(document quorvel.1 quorvel-widgets.1 changelog)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${document} ${PROJECT_BINARY_DIR}/packaging/${document} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${document}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -f -k ${PROJECT_BINARY_DIR}/packaging/${document}
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/${document}
    COMMENT "Compressing ${document}")
  list(APPEND quorvel_compressed ${PROJECT_BINARY_DIR}/packaging/${document}.gz)
endforeach()
add_custom_target(quorvel_documents ALL DEPENDS ${quorvel_compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/quorvel.1.gz ${PROJECT_BINARY_DIR}/packaging/quorvel-widgets.1.gz
  DESTINATION share/man/man1 COMPONENT program)
# Every package carries the copyright and the changelog, in a folder named after it.
foreach(component IN LISTS quorvel_components)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION share/doc/${quorvel_package_${component}} COMPONENT ${component})
endforeach()

# The Debian packages, one per component. Their dependencies are worked out
# from the libraries each package's programs and modules link
# (dpkg-shlibdeps), the project's own private libraries aside. The modules
# belong to one version of the program: each module's package depends on
# that very version of the program's.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${quorvel_components})
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <developers@quorvel.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE quorvel)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A module's package may link the project's libraries of the program's
# package (in a shared-library build): dpkg-shlibdeps finds them in the build
# folders they are made in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${quorvel_shared_library_folders})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "system companion in the tray with telemetry, cleaners and tools\n\
Quorvel shows this computer's processor, memory, disks, network and battery\n\
in the desktop's tray, with cleaners, screenshots and recordings, a clipboard\n\
vault, keep-awake, battery care, alert rules, a speed test, display\n\
brightness and desktop widgets.\n\
\n\
Reading text in pictures, re-encoding, recording the screen, phones attached\n\
by USB and the contact cleaner come in the packages quorvel-media,\n\
quorvel-phone and quorvel-contacts, which this package recommends.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "quorvel-media, quorvel-phone, quorvel-contacts")
# Avahi's client library is opened when the LAN remote channel is first
# announced, and OpenSSL's libcrypto by the first tool that needs it, rather
# than linked, so dpkg-shlibdeps does not see them: named here (GIO, opened
# the same way, comes in GLib's package, which the program links).
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libavahi-client3, libssl3")

set(CPACK_DEBIAN_MEDIA_PACKAGE_NAME quorvel-media)
# FFmpeg's filter library is opened by the first animated GIF rather than
# linked, so dpkg-shlibdeps does not see it: named here.
set(CPACK_DEBIAN_MEDIA_PACKAGE_DEPENDS "quorvel (= ${PROJECT_VERSION}), libavfilter8")
set(CPACK_DEBIAN_MEDIA_DESCRIPTION
  "pictures, movies and screen recording for Quorvel\n\
The module Quorvel opens to read text and codes in pictures (Tesseract and\n\
ZXing), to save screenshots as HEIC, AVIF, WebP or JPEG, to record the\n\
screen and to compress, trim and play recordings (FFmpeg, PipeWire and the\n\
sound server's client), and to look through the photo library.")

set(CPACK_DEBIAN_PHONE_PACKAGE_NAME quorvel-phone)
set(CPACK_DEBIAN_PHONE_PACKAGE_DEPENDS "quorvel (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PHONE_DESCRIPTION
  "phones and tablets attached by USB for Quorvel\n\
The module Quorvel opens to read the battery and details of phones and\n\
tablets attached by USB, through usbmuxd and libimobiledevice.")

set(CPACK_DEBIAN_CONTACTS_PACKAGE_NAME quorvel-contacts)
set(CPACK_DEBIAN_CONTACTS_PACKAGE_DEPENDS "quorvel (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_CONTACTS_DESCRIPTION
  "address books for the Quorvel contact cleaner\n\
The module Quorvel opens to find duplicate and empty contacts in the\n\
desktop's address books, through Evolution Data Server.")

# The test build packs some hundreds of megabytes of instrumented code, which
# it only checks: gzip packs that several times faster than xz. The product's
# build uses xz.
if(QUORVEL_SHARED_LIBS)
  set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
else()
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
endif()
include(CPack)
