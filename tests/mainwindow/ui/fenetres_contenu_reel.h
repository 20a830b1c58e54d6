#pragma once
// Des fenêtres de l'étude ouvertes sur un contenu réel, celui qu'une étude d'ingénieur y
// met : toute la bibliothèque livrée des parois transférée au projet (ses plus longues
// désignations de planchers, de plafonds, de fenêtres et de portes), la liste livrée des
// locaux, les boucles d'une maison (quatre chiffres de pertes et d'émissions, un diamètre
// « Automatique »), le diagramme solaire du site. Chaque entrée de
// `FenêtresAuContenuRéel` ouvre sa fenêtre sur un banc neuf (fenetres_programmes.h) par le
// chemin d'une personne et la passe, montrée, à l'examen qu'on lui donne, une fois par
// partie à lire (chaque onglet d'une fenêtre à onglets).

#include "fenetres_programmes.h"
#include "mene_dialogues.h"

#include "../../floorheating/plan_boucles_essai.h"

#include "editor/barre_outils.h"
#include "floorheating/planchers_ini.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/ui/frm_parametrage.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

// La bibliothèque livrée devient celle du projet par le chemin d'une personne : le
// dialogue du mur du dessin, « Bibliothèque projet », la feuille des coefficients U fermée
// par sa case (toute la feuille passe au projet), puis « Valider ».
inline void BibliothèqueLivréeAuProjet(BancFenêtres& b)
{
    MèneDialogues m;
    m.bibliothèque = [](Frm_Coefficient_U_Calcul& u) { u.close(); };
    m.murs << [](Frm_ParoiExtSelection& d) {
        QTest::mouseClick(d.bibliothèqueProjet(), Qt::LeftButton);
        QApplication::processEvents();
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
    b.annexes().montreDialogueParoi(1);
    QApplication::processEvents();
    EXPECT_EQ(m.bibliothèquesMenées, 1);
    EXPECT_EQ(m.mursMenés, 1);
}

// L'entrée la plus large d'une liste dans sa police.
inline int EntréeLaPlusLarge(const QComboBox& liste)
{
    int choisie = -1, largeur = -1;
    for (int i = 0; i < liste.count(); ++i) {
        const int l = liste.fontMetrics().horizontalAdvance(liste.itemText(i));
        if (l > largeur)
            choisie = i, largeur = l;
    }
    return choisie;
}

// Choisit dans la liste son entrée la plus large, comme on la choisit à la souris.
inline void ChoisitLaPlusLarge(QComboBox* liste)
{
    const int i = EntréeLaPlusLarge(*liste);
    ASSERT_GE(i, 0);
    liste->setCurrentIndex(i);
    emit liste->activated(i);
    QApplication::processEvents();
}

// Les boucles d'une maison de plain-pied : un séjour et cuisine de 7.50 × 5.00 m et trois
// chambres, leurs boucles en serpentin au pas de 0.20 m (une centaine de mètres pour celles
// du séjour), l'une au diamètre « Automatique ». Les pertes du séjour (2 850 W) et les
// émissions de ses boucles s'écrivent en quatre chiffres. Le dégagement a son plancher
// chauffant mais pas encore de boucle : la récapitulation le dit sous le total des pièces.
inline void BouclesDUneMaison(BancFenêtres& b)
{
    b.principal.dossier.écritOctets(QStringLiteral("Planchers.ini"),
                                    OctetsPlanchersIni({essaiBoucles::PlancherDalleA()}));
    ModèlePlan& plan = b.étude.plan;
    struct Local {
        const char* nom;
        const char* pertes;
        const char* température;
        double x, y, l, h;
    };
    const Local locaux[] = {
        {"Séjour et cuisine ouverte", "2850", "20", 2000, 0, 750, 500},
        {"Chambre parentale", "1150", "18", 2750, 0, 400, 500},
        {"Chambre d'enfant", "980", "18", 2000, 500, 400, 350},
        {"Salle de bains", "1020", "24", 2400, 500, 350, 350},
        {"Dégagement et placard d'entrée", "1240", "18", 2750, 500, 400, 350},
    };
    for (const Local& l : locaux) {
        essaiBoucles::Pièce p;
        p.nom = QString::fromUtf8(l.nom);
        p.pertes = QString::fromUtf8(l.pertes);
        p.température = QString::fromUtf8(l.température);
        essaiBoucles::AjoutePièce(plan, l.x, l.y, l.l, l.h, p);
    }
    // Un serpentin dans le rectangle (x, y, l, h), ses allers au pas donné (unités du plan).
    const auto serpentin = [](double x, double y, double l, double h, double pas) {
        QList<QPointF> points;
        bool aller = true;
        for (double v = y + 30; v <= y + h - 30; v += pas) {
            points << QPointF(aller ? x + 30 : x + l - 30, v) << QPointF(aller ? x + l - 30 : x + 30, v);
            aller = !aller;
        }
        return points;
    };
    essaiBoucles::AjouteTube(plan, serpentin(2000, 0, 375, 500, 20), QStringLiteral("Boucle 1-Automatique-0-"));
    essaiBoucles::AjouteTube(plan, serpentin(2375, 0, 375, 500, 20), QStringLiteral("Boucle 2-12/16-0-"));
    essaiBoucles::AjouteTube(plan, serpentin(2750, 0, 400, 500, 20), QStringLiteral("Boucle 3-12/16-0-"));
    essaiBoucles::AjouteTube(plan, serpentin(2000, 500, 400, 350, 20), QStringLiteral("Boucle 4-Automatique-0-"));
    essaiBoucles::AjouteTube(plan, serpentin(2400, 500, 350, 350, 15), QStringLiteral("Boucle 5-12/16-0-"));
    Grille& feuille = b.étude.déperditions.FeuilleDéperditions();
    for (int c = DispositionPertes::PremièreColonneValeur; c <= DispositionPertes::DernièreColonneValeur; ++c)
        feuille.fixeTexte(DispositionPertes::LigneTempératureExt, c, QStringLiteral("-7"));
    b.fenêtre.logique().activeBouton(BoutonBarre::CalculPlancher, true);
    b.fenêtre.actualise();
}

// Examine chaque onglet d'une fenêtre à onglets, montré tour à tour.
inline void ExamineChaqueOnglet(QWidget& fenêtre, QTabWidget* onglets, const ExamenFenêtre& examen)
{
    for (int i = 0; i < onglets->count(); ++i) {
        onglets->setCurrentIndex(i);
        QApplication::processEvents();
        examen(fenêtre);
    }
}

struct FenêtreAuContenuRéel {
    const char* nom;
    std::function<void(BancFenêtres&, const ExamenFenêtre&)> ouvre;
    // Ses grilles montrent des lignes entières, la dernière comprise.
    bool lignesEntières = false;
};

inline const std::vector<FenêtreAuContenuRéel>& FenêtresAuContenuRéel()
{
    static const std::vector<FenêtreAuContenuRéel> fenêtres = {
        {"Dialogue des pièces, planchers et plafonds livrés",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             BibliothèqueLivréeAuProjet(b);
             ExamineModale([&b] { b.annexes().montreDialoguePièce(2); },
                           [&examen](QWidget& w) {
                               auto& d = static_cast<Frm_PiecesIdentification&>(w);
                               ChoisitLaPlusLarge(d.plancher());
                               ChoisitLaPlusLarge(d.plafond());
                               examen(w);
                           },
                           "Frm_PiecesIdentification");
         }},
        {"Dialogue des parois, types et baies livrés",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             BibliothèqueLivréeAuProjet(b);
             ExamineModale([&b] { b.annexes().montreDialogueParoi(1); },
                           [&examen](QWidget& w) {
                               ChoisitLaPlusLarge(static_cast<Frm_ParoiExtSelection&>(w).types());
                               examen(w);
                           },
                           "Frm_ParoiExtSelection");
         }},
        {"Recueil de parois, bibliothèque livrée",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             BibliothèqueLivréeAuProjet(b);
             b.étude.plan.ObjetSélectionné = 2;
             b.étude.plan.copieCourant(2);
             ExamineModale([&b] { b.annexes().montreDéperditions(); },
                           [&examen](QWidget& w) {
                               auto* onglets = w.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
                               onglets->setCurrentIndex(1);
                               QApplication::processEvents();
                               examen(w);
                           },
                           "Frm_Deperditions");
         }},
        {"Paramétrage, locaux livrés",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             auto* bouton = b.fenêtre.findChild<QPushButton*>(QStringLiteral("Command3"));
             ExamineModale([bouton] { bouton->click(); }, examen, "Frm_Parametrage");
         },
         true},
        {"Calcul des boucles d'une maison",
         [](BancFenêtres& b, const ExamenFenêtre& examen) {
             BouclesDUneMaison(b);
             QToolButton* bouton = b.fenêtre.boutonBarre(BoutonBarre::CalculPlancher);
             EXPECT_TRUE(bouton->isEnabled());
             ExamineModale([bouton] { bouton->click(); },
                           [&examen](QWidget& w) {
                               auto& f = static_cast<Frm_CalculsBoucles&>(w);
                               EXPECT_EQ(f.résultats().résolues.size(), 5);
                               ExamineChaqueOnglet(w, f.onglets(), examen);
                           },
                           "Frm_CalculsBoucles");
         }},
    };
    return fenêtres;
}
