# Vérifie un dossier de sous-système contre la table des dépendances (ARCHITECTURE.md, §2) :
# chaque fichier du dossier, à toute profondeur et quelle que soit son extension, est lu.
# Un fichier sous <dossier>/ui/ est une fenêtre, de même que <dossier>/main.cpp (le
# programme) ; tout autre fichier, sous-dossiers compris, est du calcul, qui n'utilise que
# QtCore et n'inclut aucune fenêtre.
#
# Chaque inclusion, "…" ou <…>, est ramenée à un chemin sous la racine des sources, « .. »
# résolus : relatif au fichier qui inclut (pour "…") et relatif à la racine (le dossier
# d'inclusion public). Le premier dossier de chaque chemin doit être le dossier lui-même
# ou un dossier que la table lui permet ; un dossier de la racine absent de la table est
# refusé, de même que les dossiers qui ne font partie d'aucun livrable (tests, outils).
#
# Appelé avec -DRACINE=<racine des sources> -DDOSSIER=<dossier vérifié>
# -DLISTE=<fichier des fichiers du dossier, un par ligne> -DLIENS=<fichier des liens
# refusés, un par ligne> -DPERMIS=<dossiers permis> -DCONNUS=<dossiers de la table>
# -DHORS=<dossiers hors des livrables> (listes séparées par |) -DTEMOIN=<fichier témoin>,
# et -DINCONNU=<cibles> quand le dossier n'est pas dans la table.
cmake_minimum_required(VERSION 3.25)
if(INCONNU)
  message(FATAL_ERROR "Dossier absent de la table des dépendances :\n"
                      "  ${DOSSIER}/ (cible ${INCONNU}, table dans cmake/Ombrelis.cmake)")
endif()

string(REPLACE "|" ";" permis "${PERMIS}")
string(REPLACE "|" ";" connus "${CONNUS}")
string(REPLACE "|" ";" hors "${HORS}")
list(APPEND permis ${DOSSIER})
set(graphiques "QtGui|QtWidgets|QtPrintSupport|QtMultimedia|QtMultimediaWidgets|QtSvg|QtOpenGL|QtUiPlugin|QtDesigner")
set(classes "QWidget|QApplication|QGuiApplication|QPainter|QImage|QPixmap|QColor|QFont|QFontMetrics|QPen|QBrush|QIcon|QDialog|QMessageBox|QPrinter|QMainWindow|QAbstractItemView|QPolygon|QPolygonF|QTransform|QRegion|QKeyEvent|QMouseEvent|QWheelEvent|QPaintEvent")

# Le motif qui refuse l'inclusion `chemin` (absolu, normalisé) dans un fichier de calcul
# (`fenetre` faux) ou de fenêtres, ou rien quand elle est permise ou hors des sources.
function(motif_refus chemin fenetre sortie)
  set(${sortie} "" PARENT_SCOPE)
  string(FIND "${chemin}" "${RACINE}/" debut)
  if(NOT debut EQUAL 0)
    return()
  endif()
  string(LENGTH "${RACINE}/" n)
  string(SUBSTRING "${chemin}" ${n} -1 relatif)
  string(FIND "${relatif}" "/" barre)
  if(barre EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${relatif}" 0 ${barre} haut)
  if(haut IN_LIST connus)
    if(NOT haut IN_LIST permis)
      set(${sortie} "${DOSSIER}/ n'a pas le droit d'inclure ${haut}/" PARENT_SCOPE)
    elseif(NOT fenetre AND relatif MATCHES "^[^/]+/ui/")
      set(${sortie} "le calcul de ${DOSSIER}/ n'inclut aucune fenêtre" PARENT_SCOPE)
    endif()
  elseif(haut IN_LIST hors)
    set(${sortie} "${haut}/ ne fait partie d'aucun livrable" PARENT_SCOPE)
  elseif(IS_DIRECTORY "${RACINE}/${haut}")
    set(${sortie} "le dossier ${haut}/ n'est pas dans la table des dépendances" PARENT_SCOPE)
  endif()
endfunction()

file(STRINGS "${LISTE}" fichiers ENCODING UTF-8)
set(erreurs "")
set(erreurs_qt "")
foreach(f ${fichiers})
  string(LENGTH "${RACINE}/${DOSSIER}/" n)
  string(SUBSTRING "${f}" ${n} -1 dans_dossier)
  set(fenetre FALSE)
  if(dans_dossier MATCHES "^ui/" OR dans_dossier STREQUAL "main.cpp")
    set(fenetre TRUE)
  endif()
  get_filename_component(rep "${f}" DIRECTORY)
  # Les directives d'inclusion, « %: » étant l'autre graphie de « # ». Un octet qui n'est
  # pas de l'UTF-8 coupe la ligne : le chemin lu s'arrête là, son dossier reste connu.
  file(STRINGS "${f}" lignes ENCODING UTF-8
       REGEX "^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^_a-zA-Z0-9]|$)")
  foreach(l ${lignes})
    string(STRIP "${l}" l)
    string(REGEX REPLACE "^(#|%:)[ \t]*(include_next|include|import)[ \t]*" "" reste "${l}")
    if(reste MATCHES "^<([^>]*)")
      set(chemin "${CMAKE_MATCH_1}")
      set(candidats "${RACINE}/${chemin}")
    elseif(reste MATCHES "^\"([^\"]*)")
      set(chemin "${CMAKE_MATCH_1}")
      set(candidats "${rep}/${chemin}" "${RACINE}/${chemin}")
    else()
      string(APPEND erreurs "  ${f} : ${l} (inclusion calculée : la vérification ne peut pas la suivre)\n")
      continue()
    endif()
    if(NOT fenetre AND (chemin MATCHES "^(${graphiques})(/|$)" OR chemin MATCHES "^(${classes})$"))
      string(APPEND erreurs_qt "  ${f} : ${l} (le calcul de ${DOSSIER}/ n'utilise que QtCore)\n")
    endif()
    set(motifs "")
    foreach(c ${candidats})
      cmake_path(SET c NORMALIZE "${c}")
      motif_refus("${c}" ${fenetre} motif)
      if(motif AND NOT motif IN_LIST motifs)
        list(APPEND motifs "${motif}")
      endif()
    endforeach()
    if(motifs)
      list(JOIN motifs " ; " motifs)
      string(APPEND erreurs "  ${f} : ${l} (${motifs})\n")
    endif()
  endforeach()
endforeach()

file(STRINGS "${LIENS}" liens ENCODING UTF-8)
set(erreurs_liens "")
foreach(l ${liens})
  string(APPEND erreurs_liens "  ${l}\n")
endforeach()

set(rapport "")
if(erreurs_qt)
  string(APPEND rapport "Le code de calcul ne doit utiliser que QtCore :\n${erreurs_qt}")
endif()
if(erreurs)
  string(APPEND rapport "Inclusion interdite par la table des dépendances :\n${erreurs}")
endif()
if(erreurs_liens)
  string(APPEND rapport "Lien interdit par la table des dépendances :\n${erreurs_liens}")
endif()
if(rapport)
  message(FATAL_ERROR "${rapport}")
endif()
file(TOUCH "${TEMOIN}")
