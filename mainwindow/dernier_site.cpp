#include "mainwindow/dernier_site.h"

#include "mainwindow/etude.h"
#include "core/fichier_texte.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/fichiers_reglages.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace DispositionPertes;

LectureDernierSite LitDéperditionsIni(Etude& étude)
{
    const auto éléments = LitÉlémentsFichier(FichiersRéglages::Dideveraviva);
    if (!éléments)
        return LectureDernierSite::Absent;
    return LitDernierSite(*éléments, étude);
}

LectureDernierSite LitDernierSite(const QList<ÉlémentLu>& éléments, Etude& étude)
{
    Grille& feuille = étude.déperditions.FeuilleDéperditions();
    const int colonnes = feuille.colonnes();
    const int cellules = (DernièreLigneSite - PremièreLigneSite + 1) * colonnes;
    if (éléments.size() < cellules + 1)
        return LectureDernierSite::Incomplet;
    int i = 0;
    for (int l = PremièreLigneSite; l <= DernièreLigneSite; ++l)
        for (int c = 0; c < colonnes; ++c)
            feuille.fixeTexte(l, c, éléments.at(i++).texte);
    // Un compteur retouché à la main hors des entiers 16 bits est ramené dans leurs bornes.
    const double compteur = std::round(éléments.at(i).nombre());
    étude.plan.communs.CompteurDémarrages = qint16(std::clamp(
        compteur, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
    return LectureDernierSite::Lu;
}

QByteArray ContenuDéperditionsIni(const Etude& étude)
{
    const Grille& feuille = étude.déperditions.FeuilleDéperditions();
    ÉcritureSéquentielle écriture;
    for (int l = PremièreLigneSite; l <= DernièreLigneSite; ++l)
        for (int c = 0; c < feuille.colonnes(); ++c)
            écriture.ligneTexte(feuille.texte(l, c));
    écriture.ligneEntier(étude.plan.communs.CompteurDémarrages);
    return écriture.octets();
}

bool EcritDeperditionsIni(const Etude& étude, Messages& messages)
{
    return ÉcritFichierProgramme(FichiersRéglages::Dideveraviva, ContenuDéperditionsIni(étude), messages);
}
