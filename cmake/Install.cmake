# What `cmake --install` puts where (GNUInstallDirs, relative to the prefix, so a DESTDIR or a
# relocated tree works): the three programs, the report tool's image module in a folder of its
# own, the man pages, the completions of qelstat-report and qelstat-record, and the window's desktop entry with
# its icons and AppStream data. The build tree keeps its own layout (everything in bin/).

set(QELSTAT_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(QELSTAT_DIST_BUILD_DIR ${PROJECT_BINARY_DIR}/dist)

# A project's values in AppStream data and the package; a distribution may set its own.
set(QELSTAT_HOMEPAGE "https://qeltexteditor.org" CACHE STRING "The project's home page")
set(QELSTAT_PACKAGE_MAINTAINER "QEL team <qelstat@qeltexteditor.org>"
    CACHE STRING "The package's maintainer, as Name <address>")
# The day of this version's release (AppStream, the package's changelog): kept beside the
# version, so a build on any day gives the same files.
set(QELSTAT_RELEASE_DATE 2026-12-17)

if(NOT TARGET qelstat-report-images)
    message(FATAL_ERROR "The report tool's image module (target qelstat-report-images) is missing")
endif()

# The programs link Qt from the system and no shared library of the project, so the installed
# files need no RPATH: the build tree's is dropped at install (CMake's default).
install(TARGETS qelstat qelstat-report qelstat-record RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS qelstat-report-images LIBRARY DESTINATION ${QELSTAT_MODULE_INSTALL_DIR})

# Man pages, gzipped as distributions ship them (man reads both); -n keeps out the time stamp.
find_program(QELSTAT_GZIP gzip REQUIRED)
set(QELSTAT_MODULE_PATH
    "${CMAKE_INSTALL_PREFIX}/${QELSTAT_MODULE_INSTALL_DIR}/qelstat-report-images.so")
string(REPLACE "-" "\\-" QELSTAT_MODULE_PATH "${QELSTAT_MODULE_PATH}")
set(qelstat_man_pages)
# The report tool's and the recorder's synopsis and options come from their option tables
# (qelstat-docgen fills the marker lines of the template); the window's two options are prose.
foreach(page qelstat.1 qelstat-report.1 qelstat-record.1)
    set(page_file ${QELSTAT_DIST_BUILD_DIR}/man/${page})
    if(page STREQUAL "qelstat.1")
        configure_file(${QELSTAT_DIST_DIR}/man/${page} ${page_file} @ONLY)
    else()
        string(REGEX REPLACE "\\.1$" "" program ${page})
        configure_file(${QELSTAT_DIST_DIR}/man/${page}.in ${page_file}.in @ONLY)
        add_custom_command(
            OUTPUT ${page_file}
            COMMAND qelstat-docgen --man ${program} ${page_file}.in ${page_file}
            DEPENDS qelstat-docgen ${page_file}.in
            COMMENT "Writing the man page ${page} from the option table")
    endif()
    add_custom_command(
        OUTPUT ${page_file}.gz
        COMMAND ${QELSTAT_GZIP} -9nf -k ${page}
        WORKING_DIRECTORY ${QELSTAT_DIST_BUILD_DIR}/man
        DEPENDS ${page_file}
        COMMENT "Compressing the man page ${page}")
    list(APPEND qelstat_man_pages ${page_file}.gz)
endforeach()
install(FILES ${qelstat_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Completions, where each shell looks. bash-completion names its folder; without it, its
# usual place. Debian's zsh reads vendor-completions (site-functions is for /usr/local).
set(qelstat_bash_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    execute_process(
        COMMAND ${PKG_CONFIG_EXECUTABLE} --define-variable=prefix=${CMAKE_INSTALL_PREFIX}
                --variable=completionsdir bash-completion
        OUTPUT_VARIABLE qelstat_bash_found OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE qelstat_bash_status ERROR_QUIET)
    if(qelstat_bash_status EQUAL 0 AND qelstat_bash_found MATCHES "^${CMAKE_INSTALL_PREFIX}/")
        file(RELATIVE_PATH qelstat_bash_dir ${CMAKE_INSTALL_PREFIX} ${qelstat_bash_found})
    endif()
endif()
set(QELSTAT_BASH_COMPLETIONS_DIR ${qelstat_bash_dir}
    CACHE STRING "bash completions, relative to the prefix")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND EXISTS /etc/debian_version)
    set(qelstat_zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
else()
    set(qelstat_zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
set(QELSTAT_ZSH_COMPLETIONS_DIR ${qelstat_zsh_dir}
    CACHE STRING "zsh completions, relative to the prefix")
set(QELSTAT_FISH_COMPLETIONS_DIR ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
    CACHE STRING "fish completions, relative to the prefix")
# They are written at build time from the option tables (docgen/).
foreach(program qelstat-report qelstat-record)
    install(FILES ${QELSTAT_COMPLETIONS_BUILD_DIR}/${program}.bash
            DESTINATION ${QELSTAT_BASH_COMPLETIONS_DIR} RENAME ${program})
    install(FILES ${QELSTAT_COMPLETIONS_BUILD_DIR}/_${program}
            DESTINATION ${QELSTAT_ZSH_COMPLETIONS_DIR})
    install(FILES ${QELSTAT_COMPLETIONS_BUILD_DIR}/${program}.fish
            DESTINATION ${QELSTAT_FISH_COMPLETIONS_DIR})
endforeach()

# The desktop entry and the AppStream data, named by the application's id.
install(FILES ${QELSTAT_DIST_DIR}/desktop/${QELSTAT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${QELSTAT_DIST_DIR}/desktop/${QELSTAT_APP_ID}.metainfo.xml.in
               ${QELSTAT_DIST_BUILD_DIR}/${QELSTAT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QELSTAT_DIST_BUILD_DIR}/${QELSTAT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The window's icon: the SVG it shows itself, and the sizes a menu takes drawn from it.
set(qelstat_icon_svg ${PROJECT_SOURCE_DIR}/app/resources/qelstat.svg)
set(qelstat_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${qelstat_icon_svg} DESTINATION ${qelstat_icon_dir}/scalable/apps
        RENAME ${QELSTAT_APP_ID}.svg)
find_program(QELSTAT_RSVG_CONVERT rsvg-convert REQUIRED)
set(qelstat_icons)
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${QELSTAT_DIST_BUILD_DIR}/icons/${size}x${size}/${QELSTAT_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QELSTAT_DIST_BUILD_DIR}/icons/${size}x${size}
        COMMAND ${QELSTAT_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${qelstat_icon_svg}
        DEPENDS ${qelstat_icon_svg}
        COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND qelstat_icons ${png})
    install(FILES ${png} DESTINATION ${qelstat_icon_dir}/${size}x${size}/apps)
endforeach()

add_custom_target(qelstat_dist ALL DEPENDS ${qelstat_man_pages} ${qelstat_icons})
