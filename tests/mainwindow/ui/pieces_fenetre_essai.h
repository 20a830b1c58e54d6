#pragma once
// Les bibliothèques des parties de fenêtre ouvertes comme on les ouvre, depuis un bloc de
// fenêtre de la feuille des coefficients U : un clic sur la valeur de la ligne qui les appelle
// (« Coefficient surfacique du vitrage (Ug) : », « Coefficient des profils de menuiserie … »,
// « Coefficient linéique du vitrage (psi-g) : », « Résistance additionnelle volets (R) : »,
// « Coefficient surfacique du coffre (Uc) : »), puis le bouton droit sur la même cellule.

#include "fenetre_canevas_essai.h"

#include "openings/bibliotheque_pieces.h"
#include "walls/bloc_paroi.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QTableWidget>

#include <gtest/gtest.h>

// La porte-fenêtre livrée au double vitrage sans couche faible émissivité : Ug 2.700, et
// Uw = (2.229 × 2.7 + 0.781 × 2.0 + 10.2 × 0.06) / 3.01 = 2.72.
inline const QString PorteFenêtreAir =
    QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double vitrage 4/16/4 air sans "
                   "couche faible émissivité, intercalaire métallique");

// Le début du libellé de la ligne qui ouvre la bibliothèque du genre.
inline QString LibelléDuGenre(GenrePièce genre)
{
    switch (genre) {
    case GenrePièce::Vitrages: return QStringLiteral("Coefficient surfacique du vitrage (Ug) :");
    case GenrePièce::Menuiseries: return QStringLiteral("Coefficient des profils de menuiserie");
    case GenrePièce::WarmEdge: return QStringLiteral("Coefficient linéique du vitrage (psi-g) :");
    case GenrePièce::Volets: return QStringLiteral("Résistance additionnelle volets (R) :");
    case GenrePièce::CoffreVolets: return QStringLiteral("Coefficient surfacique du coffre (Uc) :");
    }
    return {};
}

// La ligne du bloc qui commence en `R` dont le libellé commence par celui du genre ; -1 sans
// elle.
inline int LigneDuGenre(const Grille& g, int R, GenrePièce genre)
{
    const int fin = LigneRésultatBloc(g, R);
    for (int r = R; r <= fin && r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Composant).startsWith(LibelléDuGenre(genre)))
            return r;
    return -1;
}

// La bibliothèque du genre ouverte depuis le bloc qui commence en `R` ; elle est menée par
// le geste que l'essai a prévu pour les fenêtres modales.
inline void OuvreLaBibliothèqueDuGenre(Frm_Coefficient_U_Calcul& u, int R, GenrePièce genre)
{
    const int r = LigneDuGenre(*u.feuille()->grille(), R, genre);
    ASSERT_GT(r, 0) << LibelléDuGenre(genre).toStdString();
    ClicGrille(u.feuille(), r, ColonneU::RésistanceSuperficielle);
    ClicGrille(u.feuille(), r, ColonneU::RésistanceSuperficielle, Qt::RightButton);
}

// La ligne de la liste dont la désignation est `désignation` ; -1 sans elle.
inline int LigneDeLaListe(const QTableWidget* liste, const QString& désignation)
{
    for (int r = 0; r < liste->rowCount(); ++r)
        if (liste->item(r, 0) && liste->item(r, 0)->text() == désignation)
            return r;
    return -1;
}

// Les désignations de la liste, dans l'ordre montré (les lignes vides du bas omises).
inline QStringList DésignationsDeLaListe(const QTableWidget* liste)
{
    QStringList d;
    for (int r = 0; r < liste->rowCount(); ++r)
        if (liste->item(r, 0) && !liste->item(r, 0)->text().trimmed().isEmpty())
            d << liste->item(r, 0)->text();
    return d;
}
