# Installs the build into a scratch prefix and checks that the help page lands where the
# installed program looks for it: its data folder, relative to the installed binary.
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(file "${BIN_DIR}/pageloom" "${BIN_DIR}/${DATA_FROM_BIN}/pageloom.html"
    "${DATA_DIR}/applications/pageloom.desktop")
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "missing after install: ${file}")
  endif()
endforeach()
file(READ "${prefix}/${BIN_DIR}/${DATA_FROM_BIN}/pageloom.html" page)
file(READ "${SOURCE_DIR}/packaging/pageloom.html" source)
if(NOT page STREQUAL source)
  message(FATAL_ERROR "installed help page differs from the source")
endif()
file(REMOVE_RECURSE "${prefix}")
