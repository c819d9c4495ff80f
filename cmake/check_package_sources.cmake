# cmake -DROOT=DIR -P check_package_sources.cmake: the configuration's check
# of the package sources under DIR/dd, run alone.
include(${CMAKE_CURRENT_LIST_DIR}/package_sources.cmake)
hart_package_sources(${ROOT} packages shared)
foreach(source IN LISTS packages)
  message(STATUS "package ${source}")
endforeach()
foreach(source IN LISTS shared)
  message(STATUS "shared ${source}")
endforeach()
