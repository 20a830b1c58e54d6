#pragma once
// La liste des ponts thermiques choisis (`FeuillePontsChoisis`) : chaque « Valider » de la
// bibliothèque des ponts thermiques y ajoute une ligne numérotée suivie d'une ligne de
// séparation colorée.
//
//   colonne 0   numéro de repère « 0000 » (`NuméroRepère` + 1)
//   colonne 1   description : « <référence> : <libellé z><z> ; <libellé e> : <e> », ou
//               « <référence> : ep = <e> cm » quand la table n'a pas de grandeur des lignes
//   colonne 3   code : « L8 » (référence « PB… »), « L9 » (« PI… »), « L10 » (« PH… »),
//               « L11 » sinon (comparaison exacte)
//   colonne 6   le genre de pont (deuxième niveau de la bibliothèque)
//   colonne 13  ψ, W/(m.K)
// Les entrées commencent en ligne 3 ; la liste grandit quand elle est pleine. Un ψ qui
// n'est pas un nombre (« Faux ») est refusé.

#include "core/couleurs.h"

#include <QString>

#include <optional>

class Grille;
struct ÉtudeOuvertures;

// Met en page la liste : 40 lignes de 14 colonnes, ligne 0 cachée, titres « Pont
// thermique » et « Ul » « (W/m.K) ».
void ConstructionFeuillePontsChoisis(Grille& liste);

// Ce que la bibliothèque montre du pont validé.
struct PontValidé {
    QString référence;       // `Text3(4)`
    QString pont;            // `Text3(1)`
    QString psi;             // `Text1(3)`
    bool grandeurLignes = true; // `Text1(0)` visible
    QString libelléLignes;   // `Text3(7)`
    QString valeurLignes;    // `Text1(0)`
    QString libelléColonnes; // `Text3(8)`
    QString valeurColonnes;  // `Text1(1)`
};

QString CodePontThermique(const QString& référence);
QString DescriptionPontThermique(const PontValidé& pont);

// Ajoute le pont à la liste (mise en page au premier emploi) ; rend la ligne de l'entrée,
// ou rien quand ψ n'est pas un nombre. `séparation` : la couleur des lignes de séparation.
std::optional<int> AjoutePontChoisi(ÉtudeOuvertures& ouvertures, const PontValidé& pont, Couleur séparation);

// Message du refus d'un ψ qui n'est pas un nombre.
QString MessagePsiFaux();
