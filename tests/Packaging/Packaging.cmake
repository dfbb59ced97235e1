# The Debian packages CPack makes of this build (the program's and one per
# module), listed and checked by lintian. They pack every program and library
# of the build, so the test waits for them all.
add_test(NAME DebianPackage
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-debian-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND}
          ${QUORVEL_INSTALL_PRIVATE_LIB})
# It takes minutes on two cores: started first, it runs beside the rest
# instead of after them.
set_tests_properties(DebianPackage PROPERTIES TIMEOUT 1800 COST 10000)
