# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of it (`cpack -G DEB` in the build folder).
#
#   bin/quorvel, bin/quorvel-widgets        the programs
#   lib/quorvel/                            the modules opened on first use
#                                           (and, in a shared-library build,
#                                           the project's own libraries)
#   share/applications/                     both desktop entries
#   share/icons/hicolor/                    the icon, at fixed sizes and as SVG
#   share/metainfo/                         the AppStream description
#   share/man/man1/                         the manual pages
#   share/doc/quorvel/                      the package's copyright and changelog
#
# The interface languages are built into the program (:/i18n) and need no
# file of their own. Every destination is relative: nothing is written outside
# the prefix.

# The version the manual pages, the AppStream description and the changelog carry.
set(QUORVEL_VERSION ${PROJECT_VERSION})

# The module loader looks in ../lib/quorvel beside the program.
set(QUORVEL_INSTALL_BIN bin)
set(QUORVEL_INSTALL_PRIVATE_LIB lib/quorvel)

install(TARGETS quorvel quorvel-widgets RUNTIME DESTINATION ${QUORVEL_INSTALL_BIN})
install(TARGETS quorvel_media_module quorvel_phone_module quorvel_contacts_module quorvel_player_module
  LIBRARY DESTINATION ${QUORVEL_INSTALL_PRIVATE_LIB})

# A shared-library build (the test build) installs its project libraries with
# the programs; the product's static build has none.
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
  install(TARGETS ${quorvel_shared_libraries} LIBRARY DESTINATION ${QUORVEL_INSTALL_PRIVATE_LIB})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/Quorvel/App/quorvel.desktop
              ${PROJECT_SOURCE_DIR}/QuorvelWidgets/Host/quorvel-widgets.desktop
  DESTINATION share/applications)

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
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quorvel.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/quorvel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The AppStream description, the manual pages and the package's changelog
# carry the project's version; the pages and the changelog are installed
# compressed, as manual readers and Debian expect.
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.quorvel.Quorvel.metainfo.xml
  ${PROJECT_BINARY_DIR}/packaging/org.quorvel.Quorvel.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/org.quorvel.Quorvel.metainfo.xml DESTINATION share/metainfo)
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
  DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION share/doc/quorvel)

# The Debian package. Its dependencies are worked out from the libraries the
# programs and modules link (dpkg-shlibdeps), the project's own private
# libraries aside.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <developers@quorvel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "system companion in the tray with telemetry, cleaners and tools")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorvel shows this computer's processor, memory, disks, network and battery\nin the desktop's tray, with cleaners, screenshots and recordings, a clipboard\nvault, keep-awake, battery care, alert rules, a speed test, display\nbrightness and desktop widgets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The recording editor's preview plays through Qt Multimedia's GStreamer
# backend, which loads the container readers and decoders at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${QUORVEL_INSTALL_PRIVATE_LIB})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The test build packs some hundreds of megabytes of instrumented code, which
# it only checks: gzip packs that several times faster than xz. The product's
# build uses xz.
if(QUORVEL_SHARED_LIBS)
  set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
else()
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
endif()
include(CPack)
