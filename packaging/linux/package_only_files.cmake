# Runs inside CPack between staging the install rules and building the .deb:
# what only the package carries is added to the staged tree here.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(packaging ${CPACK_TAVRINO_PACKAGING_DIR})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

# The stand-in desktop's tool is for tests and development, not for users.
file(REMOVE ${root}/bin/tavrino-simdesk)

# As Debian's own packages are stripped: without the compiler's notes either.
file(GLOB modules ${root}/lib/*/tavrino/*.so)
foreach(binary ${root}/bin/tavrino ${modules})
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${binary} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip ${binary} failed")
    endif()
endforeach()

# A copy the package manager owns keeps its files in the user's directories,
# even when root runs it and could write beside it.
file(WRITE ${root}/${CPACK_TAVRINO_RESOURCE_SUBDIR}/installed-by-package-manager
     "Installed by the system's package manager: settings and backups live in the user's directories.\n")

file(MAKE_DIRECTORY ${doc})
configure_file(${packaging}/copyright ${doc}/copyright COPYONLY)
configure_file(${packaging}/changelog ${doc}/changelog COPYONLY)

# The man page, from the staged program's own --help (the marker above makes
# it name the user's directories; its throwaway home becomes "~"). A private
# TMPDIR keeps a copy the packager is running from answering instead.
# Letters only in its name: help2man marks up digits and hyphens in paths.
string(RANDOM LENGTH 12 ALPHABET abcdefghijklmnopqrstuvwxyz name)
set(scratch /tmp/tavrinoman${name})
set(home ${scratch}/home)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${home} ${scratch}/tmp ${root}/share/man/man1)
execute_process(
    COMMAND env -i HOME=${home} TMPDIR=${scratch}/tmp PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
            help2man --no-info --section=1 --version-string=${CPACK_PACKAGE_VERSION}
            "--name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" --output=${root}/share/man/man1/tavrino.1
            ${root}/bin/tavrino
    RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed (${status}): ${error}")
endif()
file(READ ${root}/share/man/man1/tavrino.1 page)
string(REPLACE "${home}" "~" page "${page}")
# The two directories on lines of their own, as --help prints them.
string(REPLACE "\nBackups:" "\n.br\nBackups:" page "${page}")
file(WRITE ${root}/share/man/man1/tavrino.1 "${page}")
file(REMOVE_RECURSE ${scratch})

# Debian compresses documentation with gzip -9n (no name, no time stamp).
foreach(file ${doc}/changelog ${root}/share/man/man1/tavrino.1)
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${file} failed")
    endif()
endforeach()
