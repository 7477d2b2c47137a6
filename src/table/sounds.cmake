# Built-in sounds and the menu tune: tools/make-sounds writes them at build time and
# they are compiled in under :/pelko/RCDATA/<name>.
set(PELKO_SOUND_NAMES
    WTasoKo WHodsDo WDiPlay WDiPass WDing_1 WKoloNo WPlMore WKoGood WKoBads
    WFiBest WFiGood WFiBads WKoGutX STimerA STimerB WOpenFo WToMenK WWrongs MidiSong)
set(PELKO_SOUND_DIR ${CMAKE_CURRENT_BINARY_DIR}/sounds)
set(PELKO_SOUND_FILES)
foreach(name IN LISTS PELKO_SOUND_NAMES)
  list(APPEND PELKO_SOUND_FILES ${PELKO_SOUND_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${PELKO_SOUND_FILES}
  COMMAND make-sounds ${PELKO_SOUND_DIR}
  DEPENDS make-sounds
  COMMENT "Making the built-in sounds and the menu tune"
  VERBATIM)
set_source_files_properties(${PELKO_SOUND_FILES} PROPERTIES GENERATED TRUE)
qt_add_resources(pelko_table pelko_sounds
  PREFIX /pelko/RCDATA
  BASE ${PELKO_SOUND_DIR}
  FILES ${PELKO_SOUND_FILES})

# The voice package, when espeak-ng is there to speak the card names.
find_program(PELKO_ESPEAK_NG espeak-ng)
if(PELKO_ESPEAK_NG AND EXISTS ${PROJECT_SOURCE_DIR}/tools/make-package/CMakeLists.txt
   AND EXISTS ${PROJECT_SOURCE_DIR}/tools/make-voice/CMakeLists.txt)
  set(PELKO_VOICE_DIR ${CMAKE_CURRENT_BINARY_DIR}/voice)
  set(PELKO_VOICE_PACKAGE ${CMAKE_CURRENT_BINARY_DIR}/KavCVoice3.dll)
  add_custom_command(
    OUTPUT ${PELKO_VOICE_PACKAGE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PELKO_VOICE_DIR}
    COMMAND make-voice --espeak ${PELKO_ESPEAK_NG} ${PELKO_VOICE_DIR}
    COMMAND make-package ${PELKO_VOICE_PACKAGE} ${PELKO_VOICE_DIR}
    DEPENDS make-voice make-package
    COMMENT "Speaking the card names into KavCVoice3.dll"
    VERBATIM)
  add_custom_target(voice_package ALL DEPENDS ${PELKO_VOICE_PACKAGE})
  install(FILES ${PELKO_VOICE_PACKAGE} DESTINATION .)
endif()
