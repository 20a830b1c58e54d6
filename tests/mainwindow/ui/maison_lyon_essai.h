#pragma once
// La maison de Lyon des essais, tracée dans la vraie fenêtre principale comme on la trace :
// les murs extérieurs en une chaîne, la cloison ensuite, le séjour et la chambre fermés et
// identifiés, le site choisi ; ses types pris de la bibliothèque livrée (le premier mur
// extérieur, la première cloison, le premier plancher et le premier plafond, une fenêtre et
// une porte-fenêtre, `ParoisLivrées::ChoisitLesTypes`). Ce que la grille des propriétés en
// montre : les pertes des deux pièces, le U d'un mur.
//
//   (0, 0) ─────────────── mur 1 ─────────────── (1200, 0)
//     │                        │                      │
//   mur 4   Séjour-cuisine   cloison 5   Chambre    mur 2 (une fenêtre, une porte-fenêtre)
//     │                        │                      │
//   (0, 800) ───────────── mur 3 ─────────────── (1200, 800)
//
// Objets : les murs 1 à 4, la cloison 5, le séjour 6, la chambre 7.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "murs_exterieurs_essai.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include <gtest/gtest.h>

namespace MaisonDeLyon {

inline const QString Séjour = QStringLiteral("Séjour-cuisine ouvert sur la terrasse");
inline const QString Chambre = QStringLiteral("Chambre parentale avec dressing");
inline const QPointF DansLeSéjour(400, 400), DansLaChambre(1000, 400), SurLeMur1(400, 0), SurLaCloison(800, 400);
inline const QString LigneU = QStringLiteral("Coef. U (W/m².K)");

// La fiche météo de Lyon (Rhône, −10 °C de base, 173 m).
inline void ÉcritLaFiche(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Rhône/Lyon.met"),
                    QStringLiteral("Lyon\t69123\t69001\t69\t45.76\t4.84\t173\tRhône\tAuvergne-Rhône-Alpes\t"
                                   "522250\r\n"));
}

// Les pertes que la grille des propriétés montre du séjour et de la chambre, après un clic
// dans chacun (Échap d'abord : plus rien de choisi).
inline QStringList PertesMontrées(FenêtreCanevasEssai& f)
{
    QStringList pertes;
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.touche(Qt::Key_Escape);
        f.clic(p.x(), p.y());
        pertes << Propriété(f.étude, LignePertes);
    }
    return pertes;
}

// Le U que la grille des propriétés montre du mur sous le point, après Échap (plus rien de
// choisi) et un clic sur lui.
inline QString UMontré(FenêtreCanevasEssai& f, QPointF p)
{
    f.touche(Qt::Key_Escape);
    f.clic(p.x(), p.y());
    return Propriété(f.étude, LigneU);
}

// La maison tracée, identifiée (les murs extérieurs du type `t.mur`, le mur 2 avec une
// fenêtre et une porte-fenêtre, la cloison de Tau 0.20 ; le séjour à 20 °C, la chambre à
// 18 °C) et son site choisi ; la fiche de Lyon écrite d'abord.
inline void Trace(FenêtreCanevasEssai& f, MèneDialogues& dialogues, ParoisLivrées::Types& t)
{
    using namespace ParoisLivrées;
    ÉcritLaFiche(f.dossier);
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur) << Paroi(t, t.mur, 1, 1) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    TraceLaChaîneEtLaCloison(f, QSizeF(1200, 800), 800);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 5);
    EXPECT_EQ(dialogues.mursMenés, 5);
    dialogues.bibliothèque = {};
    const struct {
        QString nom, température;
        double x1, x2;
    } pièces[] = {{Séjour, QStringLiteral("20"), 0, 800}, {Chambre, QStringLiteral("18"), 800, 1200}};
    for (const auto& p : pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        TraceLaPièce(f, p.x1, 0, p.x2, 800);
    }
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.piècesMenées, 2);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Rhône"),
                  QStringLiteral("Lyon"));
}

} // namespace MaisonDeLyon
