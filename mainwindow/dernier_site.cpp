#include "mainwindow/dernier_site.h"

#include "core/conversion_entier.h"
#include "mainwindow/etude.h"
#include "core/fichier_texte.h"
#include "mainwindow/fichiers_reglages.h"

#include <algorithm>
#include <cmath>
#include <limits>

LectureDernierSite LitDéperditionsIni(Etude& étude)
{
    const auto éléments = LitÉlémentsFichier(FichiersRéglages::Dideveraviva);
    if (!éléments)
        return LectureDernierSite::Absent;
    return LitDernierSite(*éléments, étude);
}

LectureDernierSite LitDernierSite(const QList<ÉlémentLu>& éléments, Etude& étude)
{
    const int cellules = étude.déperditions.nombreCellulesSite();
    if (éléments.size() < cellules + 1)
        return LectureDernierSite::Incomplet;
    QStringList site;
    for (int i = 0; i < cellules; ++i)
        site << éléments.at(i).texte;
    étude.déperditions.fixeCellulesSite(site);
    const int i = cellules;
    // Un compteur retouché à la main hors des entiers 16 bits est ramené dans leurs bornes.
    étude.plan.communs.CompteurDémarrages = EnEntierBorné<qint16>(std::round(éléments.at(i).nombre()));
    return LectureDernierSite::Lu;
}

QByteArray ContenuDéperditionsIni(const Etude& étude)
{
    ÉcritureSéquentielle écriture;
    for (const QString& cellule : étude.déperditions.cellulesSite())
        écriture.ligneTexte(cellule);
    écriture.ligneEntier(étude.plan.communs.CompteurDémarrages);
    return écriture.octets();
}

bool EcritDeperditionsIni(const Etude& étude, Messages& messages)
{
    return ÉcritFichierProgramme(FichiersRéglages::Dideveraviva, ContenuDéperditionsIni(étude), messages,
                                 DernierSiteNonGardé);
}
