# The Debian package CPack makes of this build, listed and checked by lintian.
# It packs every program and library of the build, so it waits for them all.
add_test(NAME DebianPackage
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-debian-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
# It takes minutes on two cores: started first, it runs beside the rest
# instead of after them.
set_tests_properties(DebianPackage PROPERTIES TIMEOUT 1800 COST 10000)
