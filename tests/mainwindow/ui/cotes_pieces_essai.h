#pragma once
// Ce qu'une personne voit des côtés d'une pièce dans la vraie fenêtre principale : les
// boîtes des pertes qui disent un côté sur aucun mur, la perte que la grille des propriétés
// montre d'une pièce, la ligne « À revoir » de son dialogue ; et l'aimant armé. Une étude
// neuve au zoom du démarrage, son site choisi, pour y tracer.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "heatloss/moteur_deperditions.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QLabel>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace CôtésDesPièces {

// Les boîtes des pertes montrées depuis le dernier `vide` des messages.
inline QStringList Boîtes(const MessagesScriptés& messages)
{
    QStringList r;
    for (const MessageMontré& m : messages.montrés())
        if (m.titre == TitreAvertissements)
            r << m.texte;
    return r;
}

// La perte que la grille des propriétés montre de la pièce sous `dans`, après un clic
// dedans ; Échap ensuite.
inline QString Perte(FenêtreCanevasEssai& f, QPointF dans)
{
    f.clic(dans.x(), dans.y());
    const QString p = Propriété(f.étude, LignePertes);
    f.touche(Qt::Key_Escape);
    return p;
}

// La ligne « À revoir » du dialogue de la pièce sous `dans`, ouvert par « Propriétés » ;
// vide quand elle ne se montre pas.
inline QString RappelDe(FenêtreCanevasEssai& f, MèneDialogues& dialogues, QPointF dans)
{
    QString r;
    dialogues.pièce = [&r](Frm_PiecesIdentification& d) {
        if (d.ligneRappel()->isVisible())
            r = d.ligneRappel()->text();
    };
    f.propriétésDe(dans.x(), dans.y());
    dialogues.pièce = {};
    f.touche(Qt::Key_Escape);
    return r;
}

inline bool AimantArmé(FenêtreCanevasEssai& f)
{
    return f.fenêtre.logique().éditeur.état().AimantEnGras;
}

// Une étude neuve au zoom du démarrage (5), comme une personne la commence : les fiches
// météo des communes aux longs noms écrites, Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur
// choisie pour site (−11 °C corrigée) ; la feuille des coefficients U que le premier
// dialogue des parois ouvrira y prendra les types livrés (`types`).
struct ÉtudeAuDémarrage {
    FenêtreCanevasEssai f{[](DossierEssai& d) { CommunesAuxLongsNoms::ÉcritLesFiches(d); }};
    MèneDialogues dialogues;
    ParoisLivrées::Types types;

    ÉtudeAuDémarrage()
    {
        using namespace CommunesAuxLongsNoms;
        dialogues.bibliothèque = [this](Frm_Coefficient_U_Calcul& u) { ParoisLivrées::ChoisitLesTypes(u, types); };
        f.étude.plan.vue.fixeZoom(VuePlan::ZoomInitial);
        f.fenêtre.logique().Redessine();
        ChoisitLeSite(f, dialogues, Région, Département, Commune);
        EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    }
};

} // namespace CôtésDesPièces
