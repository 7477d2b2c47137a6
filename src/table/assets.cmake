# The program's own pictures: drawn at build time by tools/make-assets and compiled
# into pelko_table as :/pelko/TYPE/NAME. The two sample packages are drawn by the
# same tool, packed by tools/make-package and staged into the family folder.
set(PELKO_PICTURES_DIR ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(PELKO_PICTURES_QRC ${PELKO_PICTURES_DIR}/pictures.qrc)
set(PELKO_PICTURES_CPP ${CMAKE_CURRENT_BINARY_DIR}/qrc_pelko_pictures.cpp)

add_custom_command(OUTPUT ${PELKO_PICTURES_QRC}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:make-assets> pictures ${PELKO_PICTURES_DIR}
  DEPENDS make-assets
  COMMENT "Drawing the built-in pictures"
  VERBATIM)
add_custom_command(OUTPUT ${PELKO_PICTURES_CPP}
  COMMAND Qt6::rcc --name pelko_pictures --no-compress -o ${PELKO_PICTURES_CPP} ${PELKO_PICTURES_QRC}
  DEPENDS ${PELKO_PICTURES_QRC} Qt6::rcc
  COMMENT "Compiling the built-in pictures"
  VERBATIM)
target_sources(pelko_table PRIVATE ${PELKO_PICTURES_CPP})
set_source_files_properties(${PELKO_PICTURES_CPP} PROPERTIES SKIP_AUTOGEN ON)

# Sample packages for the family folder.
set(PELKO_SAMPLE_DIR ${CMAKE_BINARY_DIR}/sample-packages)
set(PELKO_SAMPLE_PACKAGES ${PELKO_SAMPLE_DIR}/KavBackG03.dll ${PELKO_SAMPLE_DIR}/KavCards06A.dll)
add_custom_command(OUTPUT ${PELKO_SAMPLE_PACKAGES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:make-assets> packages ${PELKO_SAMPLE_DIR}/src
  COMMAND $<TARGET_FILE:make-package> ${PELKO_SAMPLE_DIR}/KavBackG03.dll ${PELKO_SAMPLE_DIR}/src/KavBackG03
  COMMAND $<TARGET_FILE:make-package> ${PELKO_SAMPLE_DIR}/KavCards06A.dll ${PELKO_SAMPLE_DIR}/src/KavCards06A
  DEPENDS make-assets make-package
  COMMENT "Drawing and packing the sample packages"
  VERBATIM)
add_custom_target(sample-packages ALL DEPENDS ${PELKO_SAMPLE_PACKAGES})
install(FILES ${PELKO_SAMPLE_PACKAGES} DESTINATION .)
