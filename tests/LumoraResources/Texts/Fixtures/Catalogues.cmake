# A French catalogue compiled with Qt's own lrelease, so the tests read translations exactly as
# translators produce them.
find_program(LUMORA_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)

set(catalogue_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
set(catalogue ${catalogue_dir}/Localizable_fr.qm)
add_custom_command(
  OUTPUT ${catalogue}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${catalogue_dir}
  COMMAND ${LUMORA_LRELEASE} -silent ${CMAKE_CURRENT_LIST_DIR}/Localizable_fr.ts -qm ${catalogue}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Localizable_fr.ts
  VERBATIM)
target_sources(LumoraResourcesTests PRIVATE ${catalogue})
target_compile_definitions(LumoraResourcesTests PRIVATE LUMORA_TEST_CATALOGUES="${catalogue_dir}")
