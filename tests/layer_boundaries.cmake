# The core and the platform must build without Qt in reach, so that a stray Qt include in
# them fails to build rather than quietly tying them to the toolkit. Reads the build's
# compile_commands.json and fails when any of their sources is compiled with a Qt include
# path, or when a layer's source is compiled into a target of another layer.
#
#   cmake -DCOMMANDS=build/compile_commands.json -DSOURCE=<source dir> -P layer_boundaries.cmake
file(READ "${COMMANDS}" _json)
string(JSON _count LENGTH "${_json}")
if(_count EQUAL 0)
    message(FATAL_ERROR "no compile commands in ${COMMANDS}")
endif()
math(EXPR _last "${_count} - 1")
set(_checked 0)
foreach(_i RANGE ${_last})
    string(JSON _file GET "${_json}" ${_i} file)
    string(JSON _directory GET "${_json}" ${_i} directory)
    file(RELATIVE_PATH _relative "${SOURCE}" "${_file}")
    if(_relative MATCHES "^(core|platform)/")
        string(JSON _command GET "${_json}" ${_i} command)
        if(_command MATCHES "[Qq]t6")
            message(FATAL_ERROR "${_relative} is compiled with a Qt include path")
        endif()
        math(EXPR _checked "${_checked} + 1")
    endif()
    # A layer's sources are compiled only into that layer's own library.
    foreach(_layer core platform ui app)
        if(_relative MATCHES "^${_layer}/" AND NOT _directory MATCHES "/${_layer}$")
            message(FATAL_ERROR "${_relative} is compiled by another folder's target (${_directory})")
        endif()
    endforeach()
endforeach()
if(_checked EQUAL 0)
    message(FATAL_ERROR "no core or platform source found in ${COMMANDS}")
endif()
message(STATUS "${_checked} core and platform sources, none with Qt in reach")
