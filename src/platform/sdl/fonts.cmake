# Copies the font fallback chain from Debian's font packages into the resource
# root, so the game never reads system font paths at run time. Each entry is
# "<file name in assets/fonts>|<installed path>".
set(LF_FONT_FILES
  "Quicksand-Bold.ttf|/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
  "NotoSans-Bold.ttf|/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
  "Lemonada-SemiBold.otf|/usr/share/fonts/opentype/lemonada/Lemonada-SemiBold.otf"
  "Mplus1-Bold.otf|/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"
  "NotoSansCJK-Bold.ttc|/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
  "Symbola.ttf|/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf")

# A face the chain no longer names leaves the resource root (an earlier build copied it).
set(LF_FONT_NAMES)
foreach(entry IN LISTS LF_FONT_FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(APPEND LF_FONT_NAMES ${name})
endforeach()
file(GLOB LF_FONTS_THERE ${LF_ASSET_ROOT}/fonts/*)
foreach(there IN LISTS LF_FONTS_THERE)
  get_filename_component(name ${there} NAME)
  if(NOT name IN_LIST LF_FONT_NAMES)
    file(REMOVE ${there})
  endif()
endforeach()

set(LF_FONT_OUTPUTS)
foreach(entry IN LISTS LF_FONT_FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(NOT EXISTS ${source})
    message(WARNING "font ${source} is missing: run scripts/install-deps.sh")
    continue()
  endif()
  set(dst ${LF_ASSET_ROOT}/fonts/${name})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${dst}
    DEPENDS ${source} COMMENT "font ${name}" VERBATIM)
  list(APPEND LF_FONT_OUTPUTS ${dst})
endforeach()
add_custom_target(lf_fonts ALL DEPENDS ${LF_FONT_OUTPUTS})
add_dependencies(lf_sdl lf_fonts)
