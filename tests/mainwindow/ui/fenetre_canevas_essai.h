#pragma once
// La fenêtre principale des essais du canevas, sous la plate-forme hors écran : démarrée
// sans fenêtre d'accueil sur un dossier programme d'essai, au zoom 3 (un pixel fait 5
// unités du plan ; le point (0, 0) du plan tombe en (900, 900) twips sur le canevas), et
// menée à la souris et au clavier. Les vraies commandes du fichier de dessin lui sont
// branchées ; leurs dialogues de fichier répondent ce que l'essai prévoit (`fichiers`).
//
// `MèneDialogues` mène chaque fenêtre modale qui s'ouvre, pendant que la boucle des
// événements tourne (la minuterie de 100 ms de la fenêtre comprise) : le dialogue des
// parois, celui des pièces, la feuille des coefficients U, la fenêtre des déperditions, le
// site de l'étude, la distance à la mer. Une fenêtre ouverte par une autre qu'on mène est
// menée à son tour.

#include "../dossier_essai.h"

#include "commun/impression_qt.h"

#include "core/demande.h"
#include "core/messages.h"
#include "core/processus.h"
#include "core/ui/dialogue_provisoire.h"
#include "core/ui/vue_grille.h"
#include "core/ui/zone_dessin.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "heatloss/ui/frm_site_etude.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "mainwindow/commandes_dessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin_branche.h"
#include "mainwindow/ui/frm_principale.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

// Aucun programme frère ne démarre pendant les essais.
class LanceurMuet : public LanceurProcessus {
public:
    bool démarre(const QString&, const QStringList&, const QString&) override { return false; }
};

struct FenêtreCanevasEssai {
    DossierEssai dossier;
    Etude étude;
    MessagesScriptés messages;
    Frm_Principale fenêtre{étude, messages};
    DemandeScriptée<QString, DialogueFichier> fichiers;
    LanceurMuet lanceur;
    FichierDessinBranche fichier{fenêtre.logique(), fichiers, lanceur};
    FenêtreCanevasEssai()
    {
        // Pas de fenêtre d'accueil.
        QByteArray octets = dossier.lit(QStringLiteral("Dideveraviva.ini"));
        octets.chop(QByteArray("0\r\n").size());
        octets += "4\r\n";
        dossier.écritOctets(QStringLiteral("Dideveraviva.ini"), octets);
        fenêtre.logique().brancheFichier(&fichier);
        fenêtre.démarre(QString());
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
    // Une touche au widget qui a le focus (le canevas sinon), la fenêtre principale active.
    void touche(Qt::Key t)
    {
        QApplication::setActiveWindow(&fenêtre);
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : canevas();
        QTest::keyClick(cible, t, Qt::NoModifier);
        QApplication::processEvents();
    }
};

// Mène chaque fenêtre modale qui s'ouvre : le dialogue des parois par le geste suivant de
// `murs`, le dialogue des pièces par le geste suivant de `pièces` (sinon par `pièce`), puis
// « Valider » ; la feuille des coefficients U, la fenêtre des déperditions et le site de
// l'étude par leur geste quand il est donné ; la distance à la mer reçoit `distanceMer`.
// Un dialogue des parois sans geste est validé, une feuille des coefficients U sans geste
// fermée, un dialogue provisoire accepté : leurs textes sont notés dans `autres`.
class MèneDialogues : public QObject {
public:
    QList<std::function<void(Frm_ParoiExtSelection&)>> murs;
    QList<std::function<void(Frm_PiecesIdentification&)>> pièces;
    std::function<void(Frm_PiecesIdentification&)> pièce;
    std::function<void(Frm_Coefficient_U_Calcul&)> bibliothèque;
    std::function<void(Frm_Deperditions&)> pertes;
    std::function<void(Frm_SiteEtude&)> site;
    QString distanceMer;
    int mursMenés = 0, piècesMenées = 0, bibliothèquesMenées = 0, distancesMenées = 0;
    QStringList autres;
    MèneDialogues()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || m_enCours.contains(modal))
                return;
            // Chaque fenêtre est menée hors du tic de la minuterie, qui continue de tourner
            // (un tic ne revient pas tant que le précédent n'a pas fini) : une fenêtre
            // qu'elle ouvre est menée à son tour, la première restant en cours.
            m_enCours.insert(modal);
            QTimer::singleShot(0, this, [this, fenêtre = QPointer<QWidget>(modal)] {
                if (fenêtre)
                    mène(fenêtre);
                m_enCours.remove(fenêtre.data());
            });
        });
        m_minuterie.start();
    }

private:
    void mène(QWidget* modal)
    {
        if (auto* d = qobject_cast<Frm_ParoiExtSelection*>(modal)) {
            if (murs.isEmpty()) {
                autres << d->cadrePartie()->title();
                d->valider()->click();
            } else {
                murs.takeFirst()(*d);
                ++mursMenés;
            }
        } else if (auto* p = qobject_cast<Frm_PiecesIdentification*>(modal)) {
            if (!pièces.isEmpty())
                pièces.takeFirst()(*p);
            else if (pièce)
                pièce(*p);
            ++piècesMenées;
            if (p->isVisible())
                p->boutonValider()->click();
        } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(modal)) {
            if (bibliothèque) {
                bibliothèque(*u);
                ++bibliothèquesMenées;
            } else {
                autres << u->windowTitle();
                u->close();
            }
        } else if (auto* f = qobject_cast<Frm_Deperditions*>(modal)) {
            if (pertes)
                pertes(*f);
        } else if (auto* s = qobject_cast<Frm_SiteEtude*>(modal)) {
            if (site)
                site(*s);
        } else if (auto* m = qobject_cast<Frm_DistanceMer*>(modal)) {
            m->boîte()->setText(distanceMer);
            ++distancesMenées;
            m->boutonOk()->click();
        } else if (auto* t = qobject_cast<DialogueProvisoire*>(modal)) {
            autres << t->texte();
            t->accept();
        }
    }

    QTimer m_minuterie;
    QSet<QWidget*> m_enCours;
};

// Remplace le texte d'une boîte comme on le tape, caractère par caractère.
inline void Tape(QLineEdit* boîte, const QString& texte)
{
    boîte->setFocus();
    boîte->selectAll();
    QTest::keyClick(boîte, Qt::Key_Delete);
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Choisit l'entrée `texte` d'une liste comme on la choisit à la souris.
inline void Choisit(QComboBox* liste, const QString& texte)
{
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    liste->setCurrentIndex(i);
    emit liste->activated(i);
}

// Un clic sur la cellule (l, 5) de la feuille des déperditions, puis le choix de l'entrée
// `texte` de la liste qui s'ouvre (la première quand `texte` est vide).
inline void ChoisitDansLaFeuille(Frm_Deperditions& f, int ligne, const QString& texte = {})
{
    VueGrille* vue = f.vueFeuille();
    vue->montreCellule(ligne, 5);
    QTest::mouseClick(vue, Qt::LeftButton, Qt::NoModifier, vue->rectangleCellule(ligne, 5).center());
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
