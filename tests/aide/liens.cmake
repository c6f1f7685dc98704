# The packing script's checks, on a small book: it packs the book when every link, picture
# and anchor is there, and refuses it, naming the culprit, when a page points elsewhere.
#
#   cmake -DSCRIPT=<zip_aide.cmake> -DLIVRE=<book folder> -DSORTIE=<scratch folder> -P liens.cmake

set(livre essai.hhp essai.hhc essai.hhk a.html b.html image.png)

# Packs the book with `fichiers`; sets `erreur` to the script's message, empty on success.
function(emballe fichiers erreur)
  file(REMOVE "${SORTIE}/essai.zip")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=${SORTIE}/essai.zip "-DFICHIERS=${fichiers}" -P ${SCRIPT}
    WORKING_DIRECTORY ${LIVRE}
    RESULT_VARIABLE resultat
    OUTPUT_QUIET
    ERROR_VARIABLE message)
  string(REGEX REPLACE "[ \n]+" " " message "${message}")
  if(resultat EQUAL 0)
    set(message "")
    if(NOT EXISTS "${SORTIE}/essai.zip")
      set(message "no archive")
    endif()
  elseif(message STREQUAL "")
    set(message "failed without a word")
  endif()
  set(${erreur} "${message}" PARENT_SCOPE)
endfunction()

emballe("${livre}" erreur)
if(NOT erreur STREQUAL "")
  message(FATAL_ERROR "the whole book was refused: ${erreur}")
endif()

# A page added to the book, and what the refusal must say.
set(cas
  "page_absente.html|page_absente.html names c.html, which is not in the book"
  "image_absente.html|image_absente.html names photo.png, which is not in the book"
  "ancre_absente.html|ancre_absente.html names b.html#bas, but b.html has no anchor bas"
  "ancre_locale_absente.html|ancre_locale_absente.html names #haut, but ancre_locale_absente.html has no anchor haut")
foreach(c IN LISTS cas)
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 page)
  list(GET c 1 attendu)
  emballe("${livre};${page}" erreur)
  string(FIND "${erreur}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "with ${page}: expected \"${attendu}\", got \"${erreur}\"")
  endif()
endforeach()
