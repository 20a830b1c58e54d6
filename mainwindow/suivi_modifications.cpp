#include "mainwindow/suivi_modifications.h"

#include "core/etude.h"
#include "core/nombres.h"
#include "heatloss/feuille_deperditions.h"

namespace {

// Une valeur du plan avec sa forme : un nombre et le même texte ne sont pas la même chose.
QString forme(const Valeur& v)
{
    if (v.estVide())
        return QStringLiteral("v");
    return (v.estNombre() ? QStringLiteral("n") : QStringLiteral("t")) + v.texte();
}

void textes(QStringList& e, const Grille& g, int ligneDébut, int ligneFin, int colonneDébut, int colonneFin)
{
    for (int l = ligneDébut; l <= ligneFin; ++l)
        for (int c = colonneDébut; c <= colonneFin; ++c)
            e << g.texte(l, c);
}

void grilleEntière(QStringList& e, const Grille& g, bool avecFormats)
{
    e << QString::number(g.lignes()) << QString::number(g.colonnes());
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c) {
            e << g.texte(l, c);
            if (!avecFormats)
                continue;
            const FormatCellule& f = g.format(l, c);
            e << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                     .arg(int(f.gras))
                     .arg(f.alignement)
                     .arg(f.couleurFond)
                     .arg(int(f.italique))
                     .arg(f.police, NombreEnTexte(f.taille))
                     .arg(int(f.barré))
                     .arg(int(f.souligné))
                     .arg(f.couleurTexte)
                     .arg(f.styleTexte);
        }
}

} // namespace

QStringList EmpreinteDessin(const Etude& étude)
{
    QStringList e;
    const ModèlePlan& p = étude.plan;
    e << QString::number(p.nombreObjets());
    for (int k = 1; k < p.IndiceObjetEnCours(); ++k) {
        e << forme(p.ObjetX1[k]) << forme(p.ObjetY1[k]) << forme(p.ObjetX2[k]) << forme(p.ObjetY2[k])
          << forme(p.ObjetCouleur[k]) << forme(p.ObjetEpaisseur[k]) << forme(p.ObjetPrimitive[k])
          << p.ObjetFamille[k] << forme(p.ObjetType[k]) << p.ObjetParoi[k] << p.ObjetPlancher[k]
          << p.ObjetPlafond[k] << p.ObjetBaies[k] << p.ObjetPièce[k] << p.ObjetPièceDonnées[k]
          << p.ObjetBoucle[k];
    }
    const Paramétrage& r = étude.paramétrage;
    e << r.distances[0] << r.distances[1] << r.distances[2] << QString::number(r.matièreTube);
    e << QString::number(p.CompteurPièces) << NombreEnTexte(p.NombreBoucles) << étude.NombreTypesBaies
      << p.CheminImageFond << NombreEnTexte(p.ImageFondX) << NombreEnTexte(p.ImageFondY)
      << QString::number(p.ImageFondLargeur) << QString::number(p.ImageFondHauteur);

    using namespace DispositionDéperditions;
    const Grille& feuille = étude.FeuilleDéperditions();
    textes(e, feuille, PremièreLigneSite, DernièreLigneSite, 0, feuille.colonnes() - 1);
    grilleEntière(e, étude.RecueilParois(), false);
    grilleEntière(e, étude.FeuilleBaiesParoi, false);
    textes(e, r.FeuilleValeursParDéfaut, 1, 15, 1, 1);
    grilleEntière(e, étude.FeuilleParoisProjet(), true);
    textes(e, étude.FeuilleMasquesLointains, 1, 72, 1, 1);
    e << QString::number(étude.orientation);
    return e;
}
