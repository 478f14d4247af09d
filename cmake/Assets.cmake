# Builds the application folder: a copy of assets/, the shipped fonts, and the compiled catalogues.
file(GLOB_RECURSE TARVOLO_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER TARVOLO_ASSET_FILES EXCLUDE REGEX "\\.po$")

set(TARVOLO_ASSET_OUTPUTS)
foreach(src ${TARVOLO_ASSET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${TARVOLO_ASSET_DIR}/${rel})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} VERBATIM)
  list(APPEND TARVOLO_ASSET_OUTPUTS ${dst})
endforeach()

# Message catalogues: assets/locale/<locale>.po -> <locale>/LC_MESSAGES/vek.mo
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB TARVOLO_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/locale/*.po)
foreach(po ${TARVOLO_PO_FILES})
  get_filename_component(locale ${po} NAME_WE)
  set(mo ${TARVOLO_ASSET_DIR}/${locale}/LC_MESSAGES/vek.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVOLO_ASSET_DIR}/${locale}/LC_MESSAGES
    COMMAND ${MSGFMT} --check-format -o ${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND TARVOLO_ASSET_OUTPUTS ${mo})
endforeach()

# The fonts come from Debian's font packages; copying them keeps every machine on the same files.
set(TARVOLO_FONTS
  /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf
  /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf
  /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf)
foreach(font ${TARVOLO_FONTS})
  get_filename_component(name ${font} NAME)
  set(dst ${TARVOLO_ASSET_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${dst}
    DEPENDS ${font} VERBATIM)
  list(APPEND TARVOLO_ASSET_OUTPUTS ${dst})
endforeach()

add_custom_target(tarvolo_assets ALL DEPENDS ${TARVOLO_ASSET_OUTPUTS})
