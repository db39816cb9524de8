# Builds one .ts file with lrelease and fails on anything short of a complete, clean
# translation: an unfinished or untranslated entry, or any warning lrelease gives.
#   cmake -DLRELEASE=... -DTS=orthavel_de.ts -DQM=scratch.qm -P check_translation.cmake
execute_process(COMMAND "${LRELEASE}" "${TS}" -qm "${QM}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(said "${out}${err}")
get_filename_component(name "${TS}" NAME)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: lrelease failed:\n${said}")
endif()
string(REPLACE "\n" ";" lines "${said}")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^Updating '.*'\\.\\.\\.$" OR
       line MATCHES "^Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)$")
        continue()
    endif()
    message(FATAL_ERROR "${name} is not complete or not clean; lrelease said:\n${said}")
endforeach()
if(NOT said MATCHES "Generated [0-9]+ translation")
    message(FATAL_ERROR "${name}: lrelease generated nothing:\n${said}")
endif()
