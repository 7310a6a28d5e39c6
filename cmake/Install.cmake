# Installing the program the way a Linux desktop expects it, and its Debian package.
#   bin/drvtrainer                              the program
#   libexec/drvtrainer/workbookreader           the workbook reader the import starts
#   lib/<arch>/drvtrainer/plugins/drvsound.so   sounds and voice (Qt Multimedia), loaded on first use
#   share/drvtrainer/master/Data.dll            the question bank as built, read-only: the master that
#                                               each learner's working copy is made from (in a folder
#                                               of its own: installed into ~/.local, share/drvtrainer
#                                               is also the user's data folder)
#   share/applications, share/metainfo          the menu entry and the AppStream description
#   share/icons/hicolor/{scalable,NxN}/apps     the icon, drawn as SVG and rendered to PNG sizes
#   share/man/man1/drvtrainer.1.gz              the manual page
#   share/doc/drvtrainer/{copyright,changelog.gz}  what Debian asks of every package
include(GNUInstallDirs)

set(DRV_APP_ID cn.chenglan.drvtrainer)
set(DRV_MASTER_DIR ${CMAKE_INSTALL_DATADIR}/drvtrainer/master)
set(DRV_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/icons/${DRV_APP_ID}.svg)
set(DRV_ICON_SIZES 16 22 24 32 48 64 128 256)

# The program finds the master bank relative to its own folder, wherever the prefix is.
file(RELATIVE_PATH DRV_MASTER_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/drvtrainer/master)
target_compile_definitions(drvtrainer PRIVATE DRV_VERSION="${PROJECT_VERSION}"
    DRV_MASTER_FROM_BIN="${DRV_MASTER_FROM_BIN}/Data.dll")

# The master bank is built on its own from the sources, so that it never holds the marks of
# whoever practised on the build tree's bank.
set(DRV_MASTER_BANK ${CMAKE_BINARY_DIR}/master/Data.dll)
file(GLOB_RECURSE DRV_MASTER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bank/*)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/master.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/master
    COMMAND bankbuilder ${CMAKE_SOURCE_DIR}/bank ${DRV_MASTER_BANK}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/master.stamp
    DEPENDS bankbuilder ${DRV_MASTER_SOURCES}
    COMMENT "Building the master question bank for installing")
add_custom_target(masterbank ALL DEPENDS ${CMAKE_BINARY_DIR}/master.stamp)

add_executable(iconrender tools/iconrender/main.cpp)
target_link_libraries(iconrender PRIVATE drv_strict Qt6::Gui Qt6::Svg)
set(DRV_ICON_PNGS)
foreach(size ${DRV_ICON_SIZES})
    list(APPEND DRV_ICON_PNGS ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${DRV_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${DRV_ICON_PNGS}
    COMMAND iconrender ${DRV_ICON_SVG} ${CMAKE_BINARY_DIR}/icons ${DRV_ICON_SIZES}
    DEPENDS iconrender ${DRV_ICON_SVG}
    COMMENT "Rendering the program's icon")
add_custom_target(appicons ALL DEPENDS ${DRV_ICON_PNGS})

install(TARGETS drvtrainer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound library (Qt Multimedia), loaded by the program on the first sound or voice.
install(TARGETS drvsound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/drvtrainer/plugins)
# The workbook reader is started by the program only; it stays off the user's PATH.
install(TARGETS workbookreader RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/drvtrainer)
# Owned by root once installed, so nobody but the administrator can write it; the program only
# ever copies it.
install(FILES ${DRV_MASTER_BANK} DESTINATION ${DRV_MASTER_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES dist/linux/${DRV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/linux/${DRV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DRV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${DRV_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${DRV_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The maintainer named in the package, its copyright file and its changelog (scripts/package.sh
# sets it; DRV_MAINTAINER in its environment overrides the default).
set(DRV_PACKAGE_MAINTAINER "澄岚驾考 maintainers <maintainers@chenglan-drv.example>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
string(TIMESTAMP DRV_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(DRV_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(MAINTAINER ${DRV_PACKAGE_MAINTAINER})
set(VERSION ${PROJECT_VERSION})
set(DATE ${DRV_CHANGELOG_DATE})
configure_file(dist/debian/copyright ${DRV_DOC_DIR}/copyright @ONLY)
configure_file(dist/debian/changelog.in ${DRV_DOC_DIR}/changelog @ONLY)
configure_file(dist/linux/drvtrainer.1 ${DRV_DOC_DIR}/drvtrainer.1 @ONLY)
# Debian wants both compressed at the highest level, without a time stamp in the gzip header.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
    OUTPUT ${DRV_DOC_DIR}/changelog.gz ${DRV_DOC_DIR}/drvtrainer.1.gz
    COMMAND ${GZIP_PROGRAM} -9nf -k ${DRV_DOC_DIR}/changelog ${DRV_DOC_DIR}/drvtrainer.1
    DEPENDS ${DRV_DOC_DIR}/changelog ${DRV_DOC_DIR}/drvtrainer.1
    COMMENT "Compressing the changelog and the manual page")
add_custom_target(packagedocs ALL DEPENDS ${DRV_DOC_DIR}/changelog.gz ${DRV_DOC_DIR}/drvtrainer.1.gz)
install(FILES ${DRV_DOC_DIR}/drvtrainer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DRV_DOC_DIR}/copyright ${DRV_DOC_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/drvtrainer)

# cpack -G DEB (scripts/package.sh): the libraries the program needs come from dpkg-shlibdeps;
# what it loads without linking (a Chinese font, the SVG plugin for its icons, Qt's own texts in
# Chinese) is named here.
set(CPACK_PACKAGE_NAME drvtrainer)
set(CPACK_PACKAGE_VENDOR "澄岚驾考")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Offline trainer for the Chinese driving-licence theory tests (澄岚驾考)")
# Debian shows the description in 80 columns: no line longer than that.
set(CPACK_PACKAGE_DESCRIPTION "Practice by vehicle class for subject one and subject four in sequential,
random, chapter, topic and wrong-question modes with instant marking, and mock
exams timed and scored like the official test terminal. Each user's progress
is kept in ~/.local/share/drvtrainer and can be exported and imported.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk, libqt6svg6")
# Reading aloud needs eSpeak NG with its Mandarin pinyin voice; without it the button says what to
# install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libespeak-ng1, espeak-ng-data")
set(CPACK_STRIP_FILES ON)
include(CPack)
