# The Debian package of the installed files: `cpack -G DEB` in a build folder. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for Debian's own folders (the multiarch library folder, zsh's
# vendor completions); the package installs under /usr in any case.

set(CPACK_PACKAGE_NAME qelstat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QEL team")
set(CPACK_PACKAGE_CONTACT "${QELSTAT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QELSTAT_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "session statistics of the QEL Text Editor")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed programs and the module carry no debugging data.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's own revision: version 2.0-1, with its changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QELSTAT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis comes from the summary; CPack indents the lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The QEL Text Editor appends a line per editing session to its log. qelstat
shows that log in a window: a report period, a table of its sessions with
totals, averages and maxima, and charts of editing time, typed characters and
commands by weekday, hour, month, day or week, or a heat map of the hours of
the week. Charts print, copy and save as SVG, PNG or PDF.

qelstat-report prints the same figures as text, CSV or JSON, and draws the
same charts, for scripts, servers and terminals. qelstat-record appends the
sessions of other editors to the log, safely when several write at once. Its
recorders are enabled in Vim and Neovim by 'packadd qelstat', and in Emacs by
(require 'qelstat) and (qelstat-mode 1).")
# The libraries linked come from dpkg-shlibdeps. Qt finds its platform plug-ins at run time:
# xcb and the SVG icons come with the libraries linked; a Wayland session needs qt6-wayland,
# and the charts' Arial is drawn in Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-liberation")
# The editors whose recorders it installs (qelstat-record writes the log for them).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "vim | neovim | emacs")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# Debian's documents of the package: the copyright and the package's changelog (gzipped).
execute_process(COMMAND date -u -R -d "${QELSTAT_RELEASE_DATE} 12:00:00 UTC"
                OUTPUT_VARIABLE QELSTAT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QELSTAT_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
configure_file(${QELSTAT_DIST_DIR}/debian/changelog.in
               ${QELSTAT_DIST_BUILD_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(
    OUTPUT ${QELSTAT_DIST_BUILD_DIR}/debian/changelog.Debian.gz
    COMMAND ${QELSTAT_GZIP} -9nf -k changelog.Debian
    WORKING_DIRECTORY ${QELSTAT_DIST_BUILD_DIR}/debian
    DEPENDS ${QELSTAT_DIST_BUILD_DIR}/debian/changelog.Debian
    COMMENT "Compressing the package's changelog")
add_custom_target(qelstat_deb_docs ALL DEPENDS ${QELSTAT_DIST_BUILD_DIR}/debian/changelog.Debian.gz)
install(FILES ${QELSTAT_DIST_DIR}/debian/copyright
              ${QELSTAT_DIST_BUILD_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Whatever `cmake --install` takes from the build folder besides the programs, built with each
# program: a build folder that built the programs (as scripts/run.sh does) can be installed.
foreach(program qelstat qelstat-report qelstat-record)
    add_dependencies(${program} qelstat_dist qelstat_deb_docs qelstat_completions
                     qelstat-report-images)
endforeach()

set(CPACK_GENERATOR DEB)
include(CPack)
