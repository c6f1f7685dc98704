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
# giving a help window with a missing page. Then every page, contents and index entry is
# checked: each link and picture it names must be a file of the book, and each anchor
# (page.html#name) a name that the page holds, so that no link of the help window leads
# nowhere and no picture is left out.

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

# The target of every link, picture and contents or index entry of `fichier`; links that
# leave the book (http:, mailto:) are not the book's to check.
function(cibles_de fichier sortie)
  file(READ "${fichier}" contenu)
  string(REGEX MATCHALL "([Hh][Rr][Ee][Ff]|[Ss][Rr][Cc]|name=\"Local\" value)=\"[^\";]*\"" attributs "${contenu}")
  set(cibles)
  foreach(attribut IN LISTS attributs)
    string(REGEX REPLACE "^.*=\"([^\"]*)\"$" "\\1" cible "${attribut}")
    if(NOT cible MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
      list(APPEND cibles "${cible}")
    endif()
  endforeach()
  set(${sortie} "${cibles}" PARENT_SCOPE)
endfunction()

foreach(fichier IN LISTS FICHIERS)
  if(NOT fichier MATCHES "\\.(html?|hhc|hhk)$")
    continue()
  endif()
  cibles_de("${fichier}" cibles)
  foreach(cible IN LISTS cibles)
    string(REGEX REPLACE "#.*$" "" page "${cible}")
    set(ancre "")
    if(cible MATCHES "#(.*)$")
      set(ancre "${CMAKE_MATCH_1}")
    endif()
    if(page STREQUAL "")
      set(page "${fichier}")
    elseif(NOT page IN_LIST FICHIERS)
      message(FATAL_ERROR "zip_aide.cmake: ${fichier} names ${cible}, which is not in the book")
    endif()
    if(NOT ancre STREQUAL "")
      file(READ "${page}" contenu_cible)
      string(FIND "${contenu_cible}" "name=\"${ancre}\"" position)
      if(position EQUAL -1)
        message(FATAL_ERROR "zip_aide.cmake: ${fichier} names ${cible}, but ${page} has no anchor ${ancre}")
      endif()
    endif()
  endforeach()
endforeach()

file(REMOVE "${ARCHIVE}")
file(ARCHIVE_CREATE OUTPUT "${ARCHIVE}" PATHS ${FICHIERS} FORMAT zip)
