# The Debian package of Morvane, made in the build tree by `cpack -G DEB`: both programs
# with their data (installed by their own folders), and what a Debian system wants beside
# them: the manual pages, the software centre's metadata, the copyright file and the
# changelog. Included once by the top level, with the window program.
#
# What this file makes lands in the build tree where it is installed (<build>/share/man,
# <build>/share/metainfo, <build>/share/doc/morvane), as the programs and their data do.

# Where the project lives and the software centre's name for it. The address is a
# placeholder until the project has one: the metadata's screenshots are named under it.
set(MORVANE_SITE "https://morvane.example.org" CACHE STRING "The project's web address")
set(MORVANE_ID_APPSTREAM org.example.morvane)
set(MORVANE_RESPONSABLE "Morvane developers <morvane@example.org>" CACHE STRING
    "The package's maintainer, as the changelog names it")

set(paquet_source ${CMAKE_CURRENT_LIST_DIR})
set(paquet_doc ${CMAKE_INSTALL_DATADIR}/doc/morvane)

# The changelog says which version this is and when it was made: it must be this project's
# version, with the package's revision, and the metadata's release takes its date.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
file(STRINGS ${paquet_source}/changelog tete LIMIT_COUNT 1)
set(version_paquet ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT tete MATCHES "^morvane \\(${version_paquet}\\) ")
  message(FATAL_ERROR "paquet/changelog: its first entry is not version ${version_paquet}: ${tete}")
endif()
file(STRINGS ${paquet_source}/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "paquet/changelog: no date as date -R writes it in the first signature: ${signature}")
endif()
set(mois_en_lettres Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND mois_en_lettres ${CMAKE_MATCH_2} mois)
math(EXPR mois "${mois} + 1")
if(mois LESS 10)
  set(mois 0${mois})
endif()
set(MORVANE_DATE_VERSION ${CMAKE_MATCH_3}-${mois}-${CMAKE_MATCH_1})

# Compressed as Debian wants them: the highest level, and no name or time stamp in the
# header, so that the same source gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(paquet_comprimes)
function(comprime source destination)
  get_filename_component(dossier ${destination} DIRECTORY)
  file(MAKE_DIRECTORY ${dossier})
  add_custom_command(
    OUTPUT ${destination}
    COMMAND ${GZIP} -9nc ${source} > ${destination}
    DEPENDS ${source}
    COMMENT "Compressing ${destination}"
    VERBATIM)
  set(paquet_comprimes ${paquet_comprimes} ${destination} PARENT_SCOPE)
endfunction()

# The manual pages, with the version and date of this release; morvane-sim's options of
# workbooks, between their two marks, only in a build that writes them.
set(MORVANE_MAN_CLASSEUR_DEBUT ".\\\" workbooks")
set(MORVANE_MAN_CLASSEUR_FIN ".\\\" end of workbooks")
foreach(programme morvane morvane-sim)
  set(page ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1/${programme}.1.gz)
  set(source ${paquet_source}/${programme}.1)
  if(NOT MORVANE_XLSX)
    file(READ ${source} texte)
    string(REGEX REPLACE "@MORVANE_MAN_CLASSEUR_DEBUT@.*@MORVANE_MAN_CLASSEUR_FIN@\n" "" texte "${texte}")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/paquet/${programme}.1.in)
    file(WRITE ${source} "${texte}")
  endif()
  configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/paquet/${programme}.1 @ONLY)
  comprime(${CMAKE_CURRENT_BINARY_DIR}/paquet/${programme}.1 ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(journal ${CMAKE_BINARY_DIR}/${paquet_doc}/changelog.Debian.gz)
comprime(${paquet_source}/changelog ${journal})
add_custom_target(paquet_documents ALL DEPENDS ${paquet_comprimes})

configure_file(${paquet_source}/copyright ${CMAKE_BINARY_DIR}/${paquet_doc}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${paquet_doc}/copyright ${journal} DESTINATION ${paquet_doc})

# The software centre's entry, named after its identifier as AppStream wants.
set(metainfo ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/metainfo/${MORVANE_ID_APPSTREAM}.metainfo.xml)
configure_file(${paquet_source}/morvane.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package. Its dependencies are those of the programs' libraries, found by
# dpkg-shlibdeps, and the toolkit's own texts in French and Spanish (its stock labels and
# the help window's tabs), which no library names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "Projet Morvane")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MORVANE_RESPONSABLE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MORVANE_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS wx3.2-i18n)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of population genetics")
file(READ ${paquet_source}/description CPACK_PACKAGE_DESCRIPTION)
include(CPack)
