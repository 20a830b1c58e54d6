#pragma once
// La fenêtre principale des essais du canevas, sous la plate-forme hors écran : démarrée
// sans fenêtre d'accueil sur un dossier programme d'essai, au zoom 3 (un pixel fait 5
// unités du plan ; le point (0, 0) du plan tombe en (900, 900) twips sur le canevas), et
// menée à la souris et au clavier. Les vraies commandes du fichier de dessin lui sont
// branchées ; leurs dialogues de fichier répondent ce que l'essai prévoit
// (`fichier.dialogues`). Un dessin donné (le contenu d'un fichier « .vec ») est écrit dans
// le dossier programme et ouvert au démarrage, comme un dessin de la ligne de commande. Les
// fenêtres modales qui s'ouvrent sont menées par `MèneDialogues` (mene_dialogues.h). Les
// messages de la fenêtre sont notés et répondus par l'essai (`messages`), ou montrés dans
// de vraies boîtes de message quand l'essai le demande (`boîtesRéelles`).

#include "../doublures.h"
#include "../dossier_essai.h"

#include "commun/impression_qt.h"

#include "core/messages.h"
#include "core/ui/messages_qt.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "heatloss/ui/frm_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/bloc_paroi.h"
#include "walls/feuille_u.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Les messages que la fenêtre donne : aux messages de l'essai, ou à de vraies boîtes.
class MessagesDeLaFenêtre : public Messages {
public:
    explicit MessagesDeLaFenêtre(MessagesScriptés& scriptés) : m_scriptés(scriptés) {}
    RéponseMessage affiche(const QString& texte, BoutonsMessage boutons, IcôneMessage icône,
                           const QString& titre) override
    {
        return boîtesRéelles ? m_boîtes.affiche(texte, boutons, icône, titre)
                             : m_scriptés.affiche(texte, boutons, icône, titre);
    }
    void fixeParent(QWidget* parent) { m_boîtes.fixeParent(parent); }
    bool boîtesRéelles = false;

private:
    MessagesScriptés& m_scriptés;
    MessagesQt m_boîtes;
};

// Un point du Séjour du dessin « maison.vec » des essais que rien d'autre ne touche : un clic
// y choisit la pièce. (Le texte « Cuisine "ouest" » posé dans la pièce a sa boîte à partir de
// (150, 350), vers la droite et le bas : un clic sur lui choisit le texte.)
inline const QPointF DansLeSéjourDeLaMaison(350, 270);

struct FenêtreCanevasEssai {
    DossierEssai dossier;
    Etude étude;
    MessagesScriptés messages;
    MessagesDeLaFenêtre messagesFenêtre{messages};
    Frm_Principale fenêtre{étude, messagesFenêtre};
    FichierDessinEssai fichier{fenêtre.logique()};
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
        if (!dessin.isEmpty())
            dossier.écritOctets(QStringLiteral("dessin.vec"), dessin);
        démarreFenêtre(dessin.isEmpty() ? QString() : dossier.chemin(QStringLiteral("dessin.vec")));
    }
    // Un second programme sur le dossier programme `racine` d'un premier, déjà prêt (sans
    // fenêtre d'accueil) : démarré sur un nouveau dessin, ou sur le dessin `ligneCommande`.
    FenêtreCanevasEssai(DossierEssai::Partagé partagé, const QString& racine, const QString& ligneCommande = {})
        : dossier(partagé, racine)
    {
        démarreFenêtre(ligneCommande);
    }
    void démarreFenêtre(const QString& ligneCommande)
    {
        messagesFenêtre.fixeParent(&fenêtre);
        fenêtre.démarre(ligneCommande);
        fenêtre.resize(1440, 900);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        QApplication::processEvents();
        étude.plan.vue.fixeZoom(3);
        étude.plan.vue.DéfilementH = 300;
        étude.plan.vue.DéfilementV = 300;
        fenêtre.logique().Redessine();
    }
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
    // Le pointeur posé vers (x, y) pendant un tracé : la minuterie remplit la boîte
    // flottante de l'angle et de la longueur, la montre près de lui et lui donne le focus ;
    // `texte` y est tapé touche après touche, puis Entrée pose le point.
    void tapeDansLaBoîte(double x, double y, const QString& texte)
    {
        QApplication::setActiveWindow(&fenêtre);
        souris(QEvent::MouseMove, pixel(x, y));
        QTest::qWait(250);
        QLineEdit* boîte = fenêtre.saisieFlottante();
        ASSERT_TRUE(boîte->isVisible()) << texte.toStdString();
        QTest::keyClicks(boîte, texte);
        QTest::keyClick(boîte, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Un clic sur ce qui est au point (x, y) du plan, puis « Propriétés » : son dialogue
    // s'ouvre, modal, mené par l'essai.
    void propriétésDe(double x, double y)
    {
        clic(x, y);
        QPushButton* propriétés = fenêtre.findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_NE(propriétés, nullptr);
        ASSERT_TRUE(propriétés->isVisible());
        QTest::mouseClick(propriétés, Qt::LeftButton);
        QApplication::processEvents();
    }
    // « Enregistrer sous » dans le dossier « Dossiers » du dossier programme, sous `nom` : le
    // contenu du fichier écrit.
    QByteArray enregistreSous(const QString& nom)
    {
        const QString relatif = QStringLiteral("Dossiers/") + nom;
        QDir().mkpath(dossier.chemin(QStringLiteral("Dossiers")));
        fichier.dialogues.prévoit(dossier.chemin(relatif));
        QTest::mouseClick(fenêtre.boutonFichier(BoutonFichier::EnregistrerSous), Qt::LeftButton);
        QApplication::processEvents();
        return dossier.lit(relatif);
    }
    // Le menu de la grille des propriétés ouvert comme on l'ouvre : le bouton droit enfoncé
    // puis relâché sur une ligne de la grille, au travers de la fenêtre (le système y
    // ajoute la demande du menu, et ce clic droit annule, comme Échap, la commande en
    // cours) ; dans le menu qui s'ouvre, un clic sur l'action `nom`. Les fenêtres modales
    // que l'action ouvre sont menées par l'essai (`MèneDialogues`).
    void menuDeLaGrille(const QString& nom)
    {
        VueGrille* grille = fenêtre.grillePropriétés();
        QAction* action = grille->findChild<QAction*>(nom);
        ASSERT_NE(action, nullptr) << nom.toStdString();
        bool cliquée = false;
        QStringList entrées;
        QTimer minuterie;
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            minuterie.stop();
            for (const QAction* a : menu->actions())
                entrées << a->text();
            if (!menu->actions().contains(action)) {
                menu->close();
                return;
            }
            cliquée = true;
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        });
        minuterie.start();
        QApplication::setActiveWindow(&fenêtre);
        const QPoint p = grille->mapTo(&fenêtre, grille->rectangleCellule(3, 1).center());
        QTest::mousePress(fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
        QTest::mouseRelease(fenêtre.windowHandle(), Qt::RightButton, Qt::NoModifier, p);
        minuterie.stop();
        QApplication::processEvents();
        ASSERT_TRUE(cliquée) << "menu de la grille : " << entrées.join(u'|').toStdString();
    }
    // « Estimation des pertes de chaleur… » du menu de la grille des propriétés : la fenêtre
    // des déperditions s'ouvre, modale, menée par l'essai.
    void pertesParLaGrille() { menuDeLaGrille(QStringLiteral("ActionPertesChaleur")); }
    // Une touche au widget qui a le focus (le canevas sinon), la fenêtre principale active.
    void touche(Qt::Key t)
    {
        QApplication::setActiveWindow(&fenêtre);
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : canevas();
        QTest::keyClick(cible, t, Qt::NoModifier);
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

// Les objets 1, 2… du plan : les traits attendus, à `écart` près, et leurs genres.
inline void AttendsLesTraits(const ModèlePlan& plan, const QList<QLineF>& traits, const QStringList& genres,
                             double écart)
{
    for (int k = 1; k <= traits.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(plan.ObjetX1.at(k).nombre(), traits[k - 1].x1(), écart);
        EXPECT_NEAR(plan.ObjetY1.at(k).nombre(), traits[k - 1].y1(), écart);
        EXPECT_NEAR(plan.ObjetX2.at(k).nombre(), traits[k - 1].x2(), écart);
        EXPECT_NEAR(plan.ObjetY2.at(k).nombre(), traits[k - 1].y2(), écart);
        EXPECT_EQ(plan.ObjetType.at(k).texte(), genres.value(k - 1));
    }
}

// Un clic sur une cellule d'une grille, montrée au besoin.
inline void ClicGrille(VueGrille* vue, int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton,
                       Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    vue->montreCellule(ligne, colonne);
    QTest::mouseClick(vue, bouton, touches, vue->rectangleCellule(ligne, colonne).center());
}

// Dans la feuille des coefficients U montrée par `vue` : chaque bloc nommé choisi pour le
// projet comme on le choisit, un clic sur sa désignation puis Maj et bouton droit.
inline void ChoisitPourLeProjet(VueGrille* vue, const QStringList& noms)
{
    for (const QString& nom : noms) {
        const int r = LigneDuBloc(*vue->grille(), nom);
        ASSERT_GT(r, 0) << nom.toStdString();
        ClicGrille(vue, r, ColonneU::Paroi);
        ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
    }
}

// Un clic sur la cellule (l, 5) de la feuille des déperditions, puis le choix de l'entrée
// `texte` de la liste qui s'ouvre (la première quand `texte` est vide).
inline void ChoisitDansLaFeuille(Frm_Deperditions& f, int ligne, const QString& texte = {})
{
    ClicGrille(f.vueFeuille(), ligne, 5);
    ASSERT_TRUE(f.liste()->isVisible()) << ligne;
    ASSERT_GE(f.liste()->count(), 1);
    const int i = texte.isEmpty() ? 0 : f.liste()->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    f.liste()->setCurrentIndex(i);
    emit f.liste()->activated(i);
}

// Une perte telle que la feuille l'écrit : arrondie au watt, l'espace insécable entre les
// milliers.
inline QString Watts(double w)
{
    const long long n = std::llround(w);
    QString t = QString::number(n);
    for (qsizetype i = t.size() - 3; i > 0; i -= 3)
        t.insert(i, QChar(0x00A0));
    return t;
}
