# The AppStream metainfo file: its releases come from the release notes and its screenshots
# from the README's pictures, so that neither is written twice.
#   kalvinor_metainfo(TEMPLATE in OUTPUT out NOTES whatsnew.txt README README.md)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake)

function(_kalvinor_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(kalvinor_metainfo)
  cmake_parse_arguments(ARG "" "TEMPLATE;OUTPUT;NOTES;README" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${ARG_TEMPLATE} ${ARG_NOTES} ${ARG_README})
  # Releases, newest first as the notes list them.
  kalvinor_read_release_notes(${ARG_NOTES} _notes)
  set(KALVINOR_RELEASES "")
  math(EXPR _last "${_notes_COUNT} - 1")
  foreach(_i RANGE ${_last})
    set(_items "")
    foreach(_item IN LISTS _notes_${_i}_ITEMS)
      _kalvinor_xml_escape("${_item}" _escaped)
      string(APPEND _items "          <li>${_escaped}</li>\n")
    endforeach()
    set(_m ${_notes_${_i}_MONTH})
    if(_m LESS 10)
      set(_m "0${_m}")
    endif()
    set(_day ${_notes_${_i}_DAY})
    if(_day LESS 10)
      set(_day "0${_day}")
    endif()
    set(_date "${_notes_${_i}_YEAR}-${_m}-${_day}")
    string(APPEND KALVINOR_RELEASES
           "    <release version=\"${_notes_${_i}_VERSION}\" date=\"${_date}\">\n"
           "      <description>\n        <ul>\n${_items}        </ul>\n"
           "      </description>\n    </release>\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" KALVINOR_RELEASES "${KALVINOR_RELEASES}")

  # Screenshots: the README's pictures under docs/, the first one the default.
  file(STRINGS ${ARG_README} _readme REGEX "^!\\[[^]]*\\]\\(docs/[^)]+\\)")
  set(KALVINOR_SCREENSHOTS "")
  set(_kind " type=\"default\"")
  foreach(_line IN LISTS _readme)
    string(REGEX REPLACE "^!\\[([^]]*)\\]\\((docs/[^)]+)\\).*" "\\1;\\2" _picture "${_line}")
    list(GET _picture 0 _caption)
    list(GET _picture 1 _path)
    _kalvinor_xml_escape("${_caption}" _caption)
    string(APPEND KALVINOR_SCREENSHOTS
           "    <screenshot${_kind}>\n      <caption>${_caption}</caption>\n"
           "      <image>${KALVINOR_HOMEPAGE}/${_path}</image>\n    </screenshot>\n")
    set(_kind "")
  endforeach()
  if(KALVINOR_SCREENSHOTS STREQUAL "")
    message(FATAL_ERROR "${ARG_README} shows no picture under docs/")
  endif()
  string(REGEX REPLACE "\n$" "" KALVINOR_SCREENSHOTS "${KALVINOR_SCREENSHOTS}")
  configure_file(${ARG_TEMPLATE} ${ARG_OUTPUT} @ONLY)
endfunction()
