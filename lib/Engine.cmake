# The engine for other programs: one shared library `zarn` made of the area libraries, its
# headers under include/zarn/, a CMake package (find_package(zarn CONFIG) gives zarn::zarn)
# and a pkg-config file. All of it is the install component zarn-dev.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(_engine_areas platform foundation formatting conversion calculator settings)
set(_engine_objects)
foreach(_area ${_engine_areas})
  # The areas go whole into the shared library, so they are built as position-independent
  # code; calls inside the engine stay direct as in an executable.
  set_target_properties(zarn_${_area} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(zarn_${_area} PRIVATE -fno-semantic-interposition)
  endif()
  list(APPEND _engine_objects $<TARGET_OBJECTS:zarn_${_area}>)
endforeach()

# The areas' own object files, compiled once for both.
add_library(zarn_shared SHARED ${_engine_objects})
target_link_libraries(zarn_shared PRIVATE ${SIMPLEINI_LIBRARY})
set_target_properties(zarn_shared PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(zarn_shared INTERFACE
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zarn>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(zarn_shared INTERFACE cxx_std_20)
set_target_properties(zarn_shared PROPERTIES
  OUTPUT_NAME zarn
  EXPORT_NAME zarn
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})
kalvinor_strict(zarn_shared)

install(TARGETS zarn_shared EXPORT zarnTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT zarn-dev)
foreach(_area ${_engine_areas})
  file(GLOB _area_headers ${CMAKE_CURRENT_SOURCE_DIR}/${_area}/*.h)
  install(FILES ${_area_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zarn/${_area}
          COMPONENT zarn-dev)
endforeach()

set(_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zarn)
install(EXPORT zarnTargets NAMESPACE zarn:: DESTINATION ${_package_dir} COMPONENT zarn-dev)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake.in
     "@PACKAGE_INIT@\ninclude(\"\${CMAKE_CURRENT_LIST_DIR}/zarnTargets.cmake\")\n"
     "check_required_components(zarn)\n")
configure_package_config_file(${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake
                              INSTALL_DESTINATION ${_package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/zarnConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarnConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/zarnConfigVersion.cmake
        DESTINATION ${_package_dir} COMPONENT zarn-dev)

# pkg-config: paths relative to the prefix the file is installed under.
file(RELATIVE_PATH _pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zarn.pc.in
     "prefix=\${pcfiledir}/${_pc_to_prefix}\n"
     "libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}\n"
     "includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}\n\n"
     "Name: zarn\n"
     "Description: Unit conversion, number formatting and expression evaluation engine\n"
     "Version: ${PROJECT_VERSION}\n"
     "Libs: -L\${libdir} -lzarn\n"
     "Cflags: -std=c++20 -I\${includedir}/zarn -I\${includedir}\n")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/zarn.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zarn.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarn.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT zarn-dev)
