#pragma once
// La fenêtre principale des essais du canevas, sous la plate-forme hors écran : démarrée
// sans fenêtre d'accueil sur un dossier programme d'essai, au zoom 3 (un pixel fait 5
// unités du plan ; le point (0, 0) du plan tombe en (900, 900) twips sur le canevas), et
// menée à la souris. Un dessin donné (le contenu d'un fichier « .vec ») est écrit dans le
// dossier programme et ouvert au démarrage, comme un dessin de la ligne de commande.

#include "../dossier_essai.h"

#include "core/demande.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin_branche.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <functional>

struct FenêtreCanevasEssai {
    DossierEssai dossier;
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre{étude, messages};
    // Les commandes du fichier de dessin, pour le dessin ouvert au démarrage.
    struct LanceurMuet : LanceurProcessus {
        bool démarre(const QString&, const QStringList&, const QString&) override { return true; }
    } lanceur;
    DemandeScriptée<QString, DialogueFichier> dialogues;
    FichierDessinBranche fichier{fenêtre.logique(), dialogues, lanceur};
    // `prépare` complète le dossier programme avant le démarrage (un dernier site, par
    // exemple) ; il garde un compteur de démarrages qui n'appelle pas l'accueil. Un
    // `dessin` donné est ouvert au démarrage.
    explicit FenêtreCanevasEssai(const std::function<void(DossierEssai&)>& prépare = {},
                                 const QByteArray& dessin = {})
    {
        // Pas de fenêtre d'accueil.
        QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        octets.chop(QByteArray("0\r\n").size());
        octets += "4\r\n";
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
        if (prépare)
            prépare(dossier);
        if (!dessin.isEmpty()) {
            dossier.écritOctets(QStringLiteral("dessin.vec"), dessin);
            fenêtre.logique().brancheFichier(&fichier);
        }
        fenêtre.démarre(dessin.isEmpty() ? QString() : dossier.chemin(QStringLiteral("dessin.vec")));
        fenêtre.resize(1440, 900);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        QApplication::processEvents();
        étude.plan.vue.fixeZoom(3);
        étude.plan.vue.DéfilementH = 300;
        étude.plan.vue.DéfilementV = 300;
        fenêtre.logique().Redessine();
    }
    ~FenêtreCanevasEssai() { fenêtre.logique().brancheFichier(nullptr); }
    ZoneDessin* canevas() { return fenêtre.canevas(); }
    // Le pixel du canevas d'un point du plan.
    QPoint pixel(double x, double y) const
    {
        return QPoint(int(std::lround(étude.plan.vue.canevasX(x) / 15)), int(std::lround(étude.plan.vue.canevasY(y) / 15)));
    }
    void souris(QEvent::Type genre, QPoint p, Qt::MouseButton bouton = Qt::NoButton)
    {
        const Qt::MouseButtons tenus = genre == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton;
        QMouseEvent e(genre, QPointF(p), canevas()->mapToGlobal(QPointF(p)), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(canevas(), &e);
    }
    // Le pointeur va au point, la minuterie passe, puis le bouton est cliqué.
    void clic(double x, double y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPoint p = pixel(x, y);
        souris(QEvent::MouseMove, p);
        QTest::qWait(130);
        souris(QEvent::MouseButtonPress, p, bouton);
        souris(QEvent::MouseButtonRelease, p, bouton);
        QApplication::processEvents();
    }
};

// Dans la feuille des coefficients U : la première ligne du bloc dont la désignation est
// `nom` ; -1 sans lui.
inline int LigneDuBloc(const Grille& feuille, const QString& nom)
{
    for (int r = FeuilleU::LignesFixes; r < feuille.lignes(); ++r)
        if (feuille.texte(r, ColonneU::Paroi) == nom && EstLibelléDébutBloc(feuille.texte(r, ColonneU::Composant)))
            return r;
    return -1;
}

// Un clic sur une cellule d'une grille, montrée au besoin.
inline void ClicGrille(VueGrille* vue, int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton,
                       Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    vue->montreCellule(ligne, colonne);
    QTest::mouseClick(vue, bouton, touches, vue->rectangleCellule(ligne, colonne).center());
}
