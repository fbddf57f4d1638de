file(REMOVE_RECURSE packed unpacked)
execute_process(COMMAND "${CPACK}" --config "${BUILD}/CPackConfig.cmake" -B "${CMAKE_CURRENT_BINARY_DIR}/packed"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB archive packed/*.zip)
file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION unpacked)
file(GLOB_RECURSE files RELATIVE "${CMAKE_CURRENT_BINARY_DIR}/unpacked" unpacked/*)

set(expected Baseport.vlx plotix/EDB/Basecraft.vlx plotix/plotix.libs plotix/plotix_old.vlx plotix/sys/plotix.pmn)
if(NOT files STREQUAL expected)
    message(FATAL_ERROR "The package holds ${files}")
endif()
