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

# Symbol fonts: kestro123.ttf and kestro_90.ttf are copies of free fonts
# that hold the astrological symbols; platform/Glyphs maps our character
# codes onto their glyphs.
set(KESTRUNE_SYMBOL_FONT_SOURCE /usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf
    CACHE FILEPATH "Font file copied to kestro123.ttf and kestro_90.ttf")
set(KESTRUNE_FONT_OUTPUTS)
if(EXISTS ${KESTRUNE_SYMBOL_FONT_SOURCE})
  foreach(name kestro123.ttf kestro_90.ttf)
    add_custom_command(
      OUTPUT ${KESTRUNE_PROGRAM_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KESTRUNE_SYMBOL_FONT_SOURCE} ${KESTRUNE_PROGRAM_DIR}/${name}
      DEPENDS ${KESTRUNE_SYMBOL_FONT_SOURCE}
      VERBATIM)
    list(APPEND KESTRUNE_FONT_OUTPUTS ${KESTRUNE_PROGRAM_DIR}/${name})
  endforeach()
else()
  message(WARNING "Symbol font source ${KESTRUNE_SYMBOL_FONT_SOURCE} not found (install fonts-noto-core)")
endif()

add_custom_target(program_folder ALL DEPENDS ${KESTRUNE_DATA_OUTPUTS} ${KESTRUNE_FONT_OUTPUTS})
add_dependencies(Kestrune program_folder)
