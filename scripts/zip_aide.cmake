# Packs one help book into a zip archive that wxHtmlHelpController can read.
#
#   cmake -DARCHIVE=<zip> "-DFICHIERS=<book>.hhp;<book>.hhc;..." -P zip_aide.cmake
#
# Run it with the book folder as working directory: file(ARCHIVE_CREATE) stores the paths
# as given, so relative names put the .hhp at the root of the archive, where the help
# controller looks for it (a book under a sub-folder of the zip is not found).
#
# Before packing, the book's own list is checked against FICHIERS: every file named in the
# [FILES] section of the .hhp, and its contents and index files, must be packed, so that a
# page added to the book but forgotten in donnees/CMakeLists.txt stops the build instead of
# giving a help window with a missing page.

cmake_minimum_required(VERSION 3.18)   # file(ARCHIVE_CREATE), if(IN_LIST)

if(NOT ARCHIVE OR NOT FICHIERS)
  message(FATAL_ERROR "zip_aide.cmake: ARCHIVE and FICHIERS must be given")
endif()

foreach(fichier IN LISTS FICHIERS)
  if(NOT EXISTS "${fichier}")
    message(FATAL_ERROR "zip_aide.cmake: ${fichier} is missing from the book folder")
  endif()
  if(fichier MATCHES "\\.hhp$")
    set(projet "${fichier}")
  endif()
endforeach()
if(NOT projet)
  message(FATAL_ERROR "zip_aide.cmake: no .hhp among the files to pack")
endif()

file(STRINGS "${projet}" lignes)
set(dans_fichiers FALSE)
foreach(ligne IN LISTS lignes)
  string(STRIP "${ligne}" ligne)
  if(ligne MATCHES "^\\[")
    set(dans_fichiers FALSE)
    if(ligne STREQUAL "[FILES]")
      set(dans_fichiers TRUE)
    endif()
    continue()
  endif()
  set(nom "")
  if(dans_fichiers AND NOT ligne STREQUAL "")
    set(nom "${ligne}")
  elseif(ligne MATCHES "^(Contents|Index) file=(.+)$")
    set(nom "${CMAKE_MATCH_2}")
  endif()
  if(NOT nom STREQUAL "" AND NOT nom IN_LIST FICHIERS)
    message(FATAL_ERROR "zip_aide.cmake: ${projet} names ${nom}, which is not in the list to pack")
  endif()
endforeach()

file(REMOVE "${ARCHIVE}")
file(ARCHIVE_CREATE OUTPUT "${ARCHIVE}" PATHS ${FICHIERS} FORMAT zip)
