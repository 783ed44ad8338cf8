# cmake -DGENERATOR=desktop-files -DSOURCE_DIR=... -DOUT=... [-DHOMEPAGE=URL]
#   [-DPICTURES=URL] -P DesktopFiles.cmake
# Run at every build: writes the desktop entry and the metainfo into OUT,
# touching them only when their text changes. The release date is the
# source's, never the build's, so that two builds of one commit are alike:
# SOURCE_DATE_EPOCH when set, else the last commit's, else (a source tree
# without git) the time of the top CMakeLists.txt, which `git archive` sets
# to the commit's. All three are read as UTC days.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  file(REAL_PATH "${SOURCE_DIR}" source)
  if(NOT failed AND top STREQUAL source)
    execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(TIMESTAMP ${SOURCE_DIR}/CMakeLists.txt epoch %s UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
string(TIMESTAMP date %Y-%m-%d UTC)

set(arguments --date ${date})
if(HOMEPAGE)
  list(APPEND arguments --homepage ${HOMEPAGE})
endif()
if(PICTURES)
  list(APPEND arguments --pictures ${PICTURES})
endif()
file(MAKE_DIRECTORY ${OUT}/fresh)
execute_process(COMMAND ${GENERATOR} ${OUT}/fresh ${arguments} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB written RELATIVE ${OUT}/fresh ${OUT}/fresh/*)
foreach(file ${written})
  file(COPY_FILE ${OUT}/fresh/${file} ${OUT}/${file} ONLY_IF_DIFFERENT)
endforeach()
