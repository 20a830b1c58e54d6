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
    QAction* action = f.fenêtre.grillePropriétés()->findChild<QAction*>(QStringLiteral("ActionSiteEtude"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    QApplication::processEvents();
    dialogues.site = {};
}
