#pragma once
// Les événements de Qt dans les codes que reçoivent les gestionnaires
// (core/codes_evenements.h) : touche, touches de modification, bouton de la souris et
// caractère tapé. Toutes les fenêtres passent par ici.

#include "core/codes_evenements.h"

#include <Qt>
#include <QString>

class QKeyEvent;

// Code d'une touche Qt (`Qt::Key`) ; Autre pour une touche sans code. Les touches du pavé
// numérique donnent le code de leur pareille du clavier principal (Entrée, chiffres,
// flèches) ; Maj+Tab donne Tabulation.
CodeTouche CodeToucheDeQt(int touche);
// Code de la touche d'un événement : les touches de modification tenues ne le changent pas
// (Ctrl+I donne I ; elles sont rendues à part par `ModificateursDeQt`).
CodeTouche CodeToucheDeQt(const QKeyEvent& événement);
// Vrai pour une touche de modification seule (Majuscule, Ctrl, Alt, AltGr, Méta, les
// verrous des majuscules et du pavé) : elle ne fait rien par elle-même, tenue pour un
// raccourci ou un geste du gestionnaire de fenêtres (Alt+Tab).
bool ToucheDeModification(int touche);
// Somme de Majuscule (1), Ctrl (2) et Alt (4).
int ModificateursDeQt(Qt::KeyboardModifiers touches);
BoutonSouris BoutonDeQt(Qt::MouseButton bouton);
// Le caractère d'un événement de touche (son code, 1 à 255), ou −1 quand la touche n'en
// donne pas.
int CaractèreDeQt(const QString& texte);
