# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack for each of its generators: the zip holds the folder
# misuradistanza-VERSION under its own name, the installer is named for what
# it does.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/${CPACK_PACKAGE_FILE_NAME}")
    string(APPEND CPACK_PACKAGE_FILE_NAME "-windows")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    string(APPEND CPACK_PACKAGE_FILE_NAME "-installazione")
endif()
