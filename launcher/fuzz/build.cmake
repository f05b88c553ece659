# Configures and builds the fuzz targets with clang (cmake -P, from a test of the main build):
#   -DSOURCE=<this folder> -DBINARY=<build folder> -DCOMPILER=<clang++> -DJOBS=<parallel jobs>
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
                RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fuzz targets could not be configured")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --parallel "${JOBS}" RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the fuzz targets could not be built")
endif()
