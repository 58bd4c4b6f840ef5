# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time, after the program and its plugins are in place: puts
# beside the program every DLL that it and the plugins import from Qt and the
# mingw runtime, following their imports; a DLL found in neither is Windows'
# own. Asked to strip (cmake --install --strip, CPack), it strips each
# program and DLL installed of the symbols nothing needs.
# windows/CMakeLists.txt sets:
#   MISURA_PROGRAMMA   the built program
#   MISURA_MODULI      Qt's plugins it installs
#   MISURA_MINUSCOLE   the folder of lower-case links to the DLLs of Qt and mingw
#   MISURA_OBJDUMP     mingw's objdump, which reads a Windows program's imports
#   MISURA_STRIP       mingw's strip
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${MISURA_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${MISURA_PROGRAMMA}"
    MODULES ${MISURA_MODULI}
    DIRECTORIES "${MISURA_MINUSCOLE}"
    RESOLVED_DEPENDENCIES_VAR nostre
    UNRESOLVED_DEPENDENCIES_VAR di_windows)
foreach(link IN LISTS nostre)
    # Under its own name, not the link's.
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY)
endforeach()

if(CMAKE_INSTALL_DO_STRIP)
    foreach(installato IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        if(installato MATCHES "\\.(exe|dll)$")
            execute_process(COMMAND "${MISURA_STRIP}" --strip-unneeded "${installato}"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()
endif()
