# The Linux readers battery care's inspectors use, over sysfs fixture trees
# made in the test: NVMe controllers and their block counters, USB and
# Thunderbolt devices with their disks' mount points, the processor's hwmon
# and thermal-zone sensors, and the system's name from os-release.
quorvel_add_test(platform_care_sources_tests
  ${CMAKE_CURRENT_LIST_DIR}/CareLinuxReadersTests.cpp
)
