# Copies what the program folder ships: everything under data/ and the
# font files the symbol glyphs are drawn from (Debian's font packages).
file(GLOB_RECURSE KESTRUNE_DATA_FILES CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
list(FILTER KESTRUNE_DATA_FILES EXCLUDE REGEX "(^|/)\\.gitkeep$")
set(KESTRUNE_DATA_OUTPUTS)
foreach(f ${KESTRUNE_DATA_FILES})
  add_custom_command(
    OUTPUT ${KESTRUNE_PROGRAM_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${f} ${KESTRUNE_PROGRAM_DIR}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${f}
    VERBATIM)
  list(APPEND KESTRUNE_DATA_OUTPUTS ${KESTRUNE_PROGRAM_DIR}/${f})
endforeach()

# Symbol fonts: the Kestro123 and Kestro_90 glyphs (platform/Glyphs) are
# drawn from three free font files copied into the program folder under
# the names the program registers at start-up.
set(KESTRUNE_FONT_DIR_NOTO /usr/share/fonts/truetype/noto CACHE PATH "Folder of fonts-noto-core")
set(KESTRUNE_FONT_DIR_DEJAVU /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of fonts-dejavu-core")
set(KESTRUNE_FONT_COPIES
    "${KESTRUNE_FONT_DIR_NOTO}/NotoSansSymbols-Regular.ttf=kestro123.ttf"
    "${KESTRUNE_FONT_DIR_NOTO}/NotoSansSymbols2-Regular.ttf=kestro_90.ttf"
    "${KESTRUNE_FONT_DIR_DEJAVU}/DejaVuSans.ttf=kestro_letters.ttf")
set(KESTRUNE_FONT_OUTPUTS)
foreach(copy ${KESTRUNE_FONT_COPIES})
  string(REPLACE "=" ";" parts "${copy}")
  list(GET parts 0 source)
  list(GET parts 1 name)
  if(EXISTS ${source})
    add_custom_command(
      OUTPUT ${KESTRUNE_PROGRAM_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${KESTRUNE_PROGRAM_DIR}/${name}
      DEPENDS ${source} ${CMAKE_CURRENT_LIST_FILE}
      VERBATIM)
    list(APPEND KESTRUNE_FONT_OUTPUTS ${KESTRUNE_PROGRAM_DIR}/${name})
  else()
    message(WARNING "Font file ${source} not found (install fonts-noto-core and fonts-dejavu-core)")
  endif()
endforeach()

add_custom_target(program_folder ALL DEPENDS ${KESTRUNE_DATA_OUTPUTS} ${KESTRUNE_FONT_OUTPUTS})
add_dependencies(Kestrune program_folder)
