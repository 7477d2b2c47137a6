# The word table: data/words/words.tsv is checked and turned into a C++ source at build
# time by words-check (a malformed row stops the build) and compiled into pelko_store.
set(PELKO_WORDS_TSV ${PROJECT_SOURCE_DIR}/data/words/words.tsv)
set(PELKO_WORDS_CPP ${CMAKE_CURRENT_BINARY_DIR}/words_data.cpp)
add_executable(words-check
  ${PROJECT_SOURCE_DIR}/tools/words-check/words_check.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/words_tsv.cpp)
target_include_directories(words-check PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_custom_command(
  OUTPUT ${PELKO_WORDS_CPP}
  COMMAND words-check ${PELKO_WORDS_TSV} ${PELKO_WORDS_CPP}
  DEPENDS words-check ${PELKO_WORDS_TSV}
  COMMENT "Checking the word table"
  VERBATIM)
target_sources(pelko_store PRIVATE ${PELKO_WORDS_CPP})
