#pragma once
// Le site d'une étude dans la vraie fenêtre principale : la fiche météo d'une commune écrite
// dans le dossier programme de l'essai comme la construction l'écrit (« Météo/<chemin> »,
// la ligne en Windows-1252, brouillée), puis le site choisi par « Site de l'étude… » du menu
// de la grille des propriétés.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/cp1252.h"
#include "core/fichiers.h"
#include "heatloss/brouillage_meteo.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/dernier_site.h"
#include "mainwindow/etude.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// `chemin` : « <région>/<département>/<commune>.met » ; `ligne` : nom, code INSEE, code
// postal, département, latitude, longitude, altitude, département, région, population,
// séparés par des tabulations, finie par CR LF.
inline void ÉcritFicheMétéo(const DossierEssai& dossier, const QString& chemin, const QString& ligne)
{
    const QString fichier = dossier.chemin(QStringLiteral("Météo/") + chemin);
    QDir().mkpath(QFileInfo(fichier).path());
    QString erreur;
    ASSERT_TRUE(EnregistreFichier(fichier, BrouilleMétéo(EnWindows1252(ligne)), &erreur)) << erreur.toStdString();
}

// La fiche météo de Clermont-Ferrand (Puy-de-Dôme, −8 °C de base, 406 m : −10 °C corrigée).
inline void ÉcritFicheClermontFerrand(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Puy-de-Dôme/Clermont-Ferrand.met"),
                    QStringLiteral("Clermont-Ferrand\t63113\t63000\t63\t45.77969\t3.08682\t406\tPuy-de-Dôme\t"
                                   "Auvergne-Rhône-Alpes\t146351\r\n"));
}

// Le dernier site de l'utilisateur, que le démarrage reprend de « Dideveraviva.ini » : les
// valeurs des lignes du site (région, département, commune, altitude, température
// extérieure corrigée), `DonnéesSite`, et un compteur de démarrages qui n'appelle pas
// l'accueil.
inline void ÉcritDernierSite(DossierEssai& dossier, const QStringList& valeurs, const QString& donnéesSite)
{
    using namespace DispositionPertes;
    Etude site;
    ConstruitFeuilleDéperditions(site.déperditions);
    Grille& f = site.déperditions.FeuilleDéperditions();
    for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
        for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
            f.fixeTexte(l, c, valeurs.value(l - LigneRégion));
    f.fixeTexte(LigneAltitude, ColonneDonnées, donnéesSite);
    site.plan.communs.CompteurDémarrages = 4;
    dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), ContenuDéperditionsIni(site));
}

// Le dernier site de l'utilisateur à Rennes (Ille-et-Vilaine, −4 °C de base), repris au
// démarrage.
inline void ÉcritSiteRennes(DossierEssai& dossier)
{
    ÉcritDernierSite(dossier, {"Bretagne", "Ille-et-Vilaine", "Rennes", "30", "-4"}, "Rennes;35000;-1.67780;48.11730");
}

// Le site choisi dans la fenêtre du site de l'étude, ouverte par le menu de la grille des
// propriétés ; la fenêtre fermée par sa case.
inline void ChoisitLeSite(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const QString& région,
                          const QString& département, const QString& commune)
{
    dialogues.site = [&](Frm_SiteEtude& s) {
        Choisit(s.listeRégions(), région);
        Choisit(s.listeDépartements(), département);
        Choisit(s.listeCommunes(), commune);
        s.close();
    };
    f.menuDeLaGrille(QStringLiteral("ActionSiteEtude"));
    dialogues.site = {};
}

// Deux communes aux longs noms des données livrées : Beaujeu-Saint-Vallier-Pierrejux-et-
// Quitteur (Haute-Saône, −10 °C de base, 215 m : −11 °C corrigée) et Javerlhac-et-la-
// Chapelle-Saint-Robert (Dordogne, −5 °C de base, 124 m : −5 °C), et leurs fiches météo
// écrites comme la construction les écrit des données livrées.
namespace CommunesAuxLongsNoms {
inline const QString Région = QStringLiteral("Bourgogne-Franche-Comté");
inline const QString Département = QStringLiteral("Haute-Saône");
inline const QString Commune = QStringLiteral("Beaujeu-Saint-Vallier-Pierrejux-et-Quitteur");
inline const QString AutreRégion = QStringLiteral("Nouvelle-Aquitaine");
inline const QString AutreDépartement = QStringLiteral("Dordogne");
inline const QString AutreCommune = QStringLiteral("Javerlhac-et-la-Chapelle-Saint-Robert");

inline void ÉcritLesFiches(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, Région + u'/' + Département + u'/' + Commune + QStringLiteral(".met"),
                    Commune + QStringLiteral("\t70058\t70100\t70\t47.5\t5.68333\t215\tHaute-Saône\t"
                                             "Bourgogne-Franche-Comté\t921\r\n"));
    ÉcritFicheMétéo(dossier, AutreRégion + u'/' + AutreDépartement + u'/' + AutreCommune + QStringLiteral(".met"),
                    AutreCommune + QStringLiteral("\t24214\t24300\t24\t45.56945\t0.56006\t124\tDordogne\t"
                                                  "Nouvelle-Aquitaine\t830\r\n"));
}
} // namespace CommunesAuxLongsNoms
