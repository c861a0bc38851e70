# kalvinor_man_page(<page.1> <target>): the page with @PROJECT_VERSION@ filled in, compressed
# as distributions install man pages, built with <target> and installed into man1.
function(kalvinor_man_page page target)
  get_filename_component(_name ${page} NAME)
  set(_configured ${CMAKE_CURRENT_BINARY_DIR}/${_name})
  configure_file(${page} ${_configured} @ONLY)
  add_custom_command(OUTPUT ${_configured}.gz
                     COMMAND gzip -9nkf ${_configured}
                     DEPENDS ${_configured}
                     VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${_configured}.gz)
  include(GNUInstallDirs)
  install(FILES ${_configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
