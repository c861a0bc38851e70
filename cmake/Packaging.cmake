# `make package`: Debian packages made by CPack from the install rules. The program's own
# files are the install component `kalvinor` (package kalvinor); the engine for other
# programs is the component `zarn-dev` (package libzarn-dev).
set(CPACK_GENERATOR DEB)
# Values are written to the CPack configuration as they are (the description quotes 5' 6").
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME kalvinor)
set(CPACK_PACKAGE_VENDOR "TarnCalcs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kalvinor Pro maintainers <kalvinor@tarncalcs.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KALVINOR_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kalvinor zarn-dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KALVINOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_KALVINOR_PACKAGE_NAME kalvinor)
# Each description's first line is its package's synopsis.
set(CPACK_DEBIAN_KALVINOR_DESCRIPTION
    "unit converter with a scientific calculator\n"
    "Kalvinor Pro converts between 1,110 units of 40 measurements. A value may be a\n"
    "number, an expression such as 2*3.5 or sqrt(2), or mixed text such as 5' 6\".\n"
    "Around the converter: a scale ratio, a conversion log that can be annotated,\n"
    "copied, printed and saved, unit search, hidden units, a scientific calculator\n"
    "and reference tools (wire gauges, metric prefixes, paper sizes, circle and\n"
    "sphere calculators, solar-system data). The command-line tool kalvinor-cli\n"
    "converts and evaluates with the same engine.")
set(CPACK_DEBIAN_ZARN-DEV_PACKAGE_NAME libzarn-dev)
# The engine's shared library is announced to other packages' dependency computation, and
# the linker cache is refreshed by a trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
configure_file(${PROJECT_SOURCE_DIR}/data/libzarn-dev.triggers
               ${PROJECT_BINARY_DIR}/package-control/triggers COPYONLY)
set(CPACK_DEBIAN_ZARN-DEV_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/package-control/triggers)
set(CPACK_DEBIAN_ZARN-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_ZARN-DEV_DESCRIPTION
    "unit conversion engine of Kalvinor Pro (development files)\n"
    "The engine behind Kalvinor Pro as a C++20 library without a user interface:\n"
    "1,110 units of 40 measurements, number formatting and expression evaluation.\n"
    "Includes the headers, a CMake package (find_package(zarn CONFIG) gives\n"
    "zarn::zarn) and a pkg-config file.")
string(REPLACE ";" "" CPACK_DEBIAN_KALVINOR_DESCRIPTION "${CPACK_DEBIAN_KALVINOR_DESCRIPTION}")
string(REPLACE ";" "" CPACK_DEBIAN_ZARN-DEV_DESCRIPTION "${CPACK_DEBIAN_ZARN-DEV_DESCRIPTION}")

# What Debian asks of every package: a copyright file and a compressed changelog, made from
# the release notes.
include(GNUInstallDirs)
foreach(_component kalvinor zarn-dev)
  if(_component STREQUAL zarn-dev)
    set(_package libzarn-dev)
  else()
    set(_package kalvinor)
  endif()
  set(_doc ${PROJECT_BINARY_DIR}/package-doc/${_package})
  configure_file(${PROJECT_SOURCE_DIR}/data/copyright ${_doc}/copyright COPYONLY)
  install(FILES ${_doc}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package}
          COMPONENT ${_component})
  add_custom_command(OUTPUT ${_doc}/changelog.gz
                     COMMAND ${CMAKE_COMMAND} -DNOTES=${PROJECT_SOURCE_DIR}/app/whatsnew.txt
                             -DPACKAGE=${_package} -DOUT=${_doc}/changelog
                             -DMAINTAINER=${CPACK_PACKAGE_CONTACT}
                             -P ${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake
                     DEPENDS ${PROJECT_SOURCE_DIR}/app/whatsnew.txt
                             ${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/ReleaseNotes.cmake
                     VERBATIM)
  add_custom_target(changelog_${_package} ALL DEPENDS ${_doc}/changelog.gz)
  install(FILES ${_doc}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_package}
          COMPONENT ${_component})
endforeach()

include(CPack)
