#pragma once
// Les champs où une personne tape un nombre, dans les vraies fenêtres des deux programmes :
// chacun décrit comment on l'atteint depuis la fenêtre principale, comment on y tape et où
// lire ce que le programme fait du nombre (ce qu'il calcule, ce qu'il enregistre). L'essai
// des nombres tapés (nombres_tapes_test.cpp) tape dans chacun « 19,5 », « 19.5 », « abc »,
// rien et une valeur absurde, et vérifie que le nombre calculé, montré et enregistré est le
// même, ou que le texte est refusé par un message qui nomme le champ, rien n'étant gardé et
// le curseur revenant dans le champ refusé.
//
// Le banc : la maison de 10 m × 6 m à Grenoble (maison_grenoble_essai.h), tracée une fois
// comme on la trace ; chaque saisie la rouvre, comme un dessin de la ligne de commande, dans
// une fenêtre principale neuve. Objets : les murs 1 à 4, la cloison 5, le séjour 6, la
// chambre 7.

#include "fenetre_canevas_essai.h"
#include "maison_grenoble_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"
#include "mainwindow/fichier_dessin.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace NombresTapés {

using MaisonDeGrenoble::Chambre;
using MaisonDeGrenoble::DansLaChambre;
using MaisonDeGrenoble::DansLeSéjour;
using MaisonDeGrenoble::Séjour;

// La maison enregistrée : le contenu de son fichier.
inline const QByteArray& Maison()
{
    return MaisonDeGrenoble::Maison().dessin;
}

// Le banc d'une saisie : la maison rouverte dans une fenêtre principale neuve, les fenêtres
// modales menées.
struct Banc {
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    Banc()
        : f([](DossierEssai& dossier) { MaisonDeGrenoble::ÉcritLaFiche(dossier); }, Maison())
    {
    }
    // Le dessin enregistré par « Enregistrer » (il réécrit le dessin ouvert), relu par le
    // lecteur du programme dans une étude neuve.
    std::unique_ptr<Etude> enregistréEtRelu()
    {
        f.messages.prévoit(RéponseMessage::Oui);
        QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::Enregistrer), Qt::LeftButton);
        QApplication::processEvents();
        auto relue = std::make_unique<Etude>();
        QString erreur;
        EXPECT_TRUE(LitFichierDessin(f.dossier.lit(QStringLiteral("dessin.vec")), *relue, &erreur))
            << erreur.toStdString();
        return relue;
    }
};

// La saisie d'un texte dans la boîte d'un champ, comme on la tape : la boîte prend le
// focus, son texte est sélectionné et effacé, le texte tapé caractère par caractère ; la
// saisie se termine par `fin` (Tab : le focus passe au contrôle suivant ; Entrée).
// L'éditeur d'une cellule (`surCellule`), ouvert sur la valeur de la cellule, se tape sans
// rien effacer d'abord, comme dans un tableur : la frappe remplace la valeur montrée ; rien
// tapé, Suppr l'efface.
struct Saisie {
    QString texte;
    Qt::Key fin = Qt::Key_Tab;
    bool surCellule = false;
    // Tapé, après un clic dans le champ et sans rien effacer d'abord, quand la saisie de
    // `texte` est refusée et que le curseur est revenu dans le champ ; terminé par `fin`. Ce
    // que le champ montre ensuite.
    QString puis;
    QString montréPuis;
    bool puisTapé = false;
    // Ce que le champ montre une fois la saisie terminée : le texte de la boîte, ou ce que
    // lit `lecture` (la cellule d'une grille, quand la boîte passe à la cellule suivante).
    QString montré;
    std::function<QString()> lecture;
    // Le champ a le focus une fois la saisie terminée (et son éventuel refus dit) : la boîte
    // elle-même, ou la cellule d'une grille restée courante.
    bool auFocus = false;
    void tapeDans(QLineEdit& boîte)
    {
        if (surCellule)
            Frappe(boîte, texte);
        else
            Tape(&boîte, texte);
        QTest::keyClick(&boîte, fin);
        QApplication::processEvents();
        montré = lecture ? lecture() : boîte.text();
        auFocus = QApplication::focusWidget() == &boîte;
        if (!puis.isEmpty() && auFocus) {
            // Un clic dans le champ d'abord, comme on y revient à la souris : la valeur
            // reprise reste choisie, la frappe la remplace.
            QTest::mouseClick(&boîte, Qt::LeftButton, {}, boîte.rect().center());
            Frappe(boîte, puis);
            QTest::keyClick(&boîte, fin);
            QApplication::processEvents();
            montréPuis = lecture ? lecture() : boîte.text();
            puisTapé = true;
        }
    }

    // Les touches d'un texte tapées dans le contrôle tel qu'il est ; rien tapé : Suppr. Chaque
    // touche va au contrôle qui a le focus quand elle est tapée (l'éditeur qu'une première
    // touche ouvre sur une cellule).
    static void Frappe(QWidget& contrôle, const QString& t)
    {
        if (t.isEmpty())
            QTest::keyClick(&contrôle, Qt::Key_Delete);
        for (const QChar c : t) {
            QWidget* à = QApplication::focusWidget() ? QApplication::focusWidget() : &contrôle;
            QTest::sendKeyEvent(QTest::Press, à, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, à, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
};

// Un champ de nombre d'une fenêtre.
struct ChampTapé {
    // « <fenêtre> : <champ> », le champ nommé comme ses messages le nomment.
    QString fenêtre;
    QString champ;
    // Un nombre que le champ accepte, tapé avec la virgule puis avec le point (« 19,5 » et
    // « 19.5 » là où le champ les accepte) ; une valeur qu'il ne peut pas vouloir dire.
    QString virgule, point, absurde;
    // Rien tapé : accepté (le vide a un sens dans ce champ) ou refusé.
    bool videPermis = false;
    // Ce que le champ montre de `virgule` et de `point` quand il les garde écrits autrement
    // que tapés, dans la forme de sa colonne (une valeur par défaut du paramétrage : « 18,0 »
    // se garde « 18 », « 7,5 » se garde « 7.50 ») ; vides : le nombre tapé, écrit avec le
    // point.
    QString montréVirgule, montréPoint;
    // D'autres saisies que le champ accepte (un nombre de milliers tapé avec une espace, un
    // calcul), chacune avec le nombre que le champ montre ensuite.
    std::vector<std::pair<QString, QString>> aussi;
    // D'autres saisies qu'il refuse, chacune avec ce que son message doit dire (des chiffres
    // séparés par une espace qui ne groupe pas des milliers).
    std::vector<std::pair<QString, QString>> refusésAussi;
    // Ce qu'une personne a fait avant, sur chaque banc neuf, pour que le champ ait une
    // valeur à garder (une première saisie de baie, par exemple) ; rien d'ordinaire.
    std::function<void(Banc&)> prépare;
    // Le chemin d'une personne jusqu'au champ sur le banc, la saisie menée dans sa boîte,
    // puis la fenêtre validée ou fermée comme elle l'est d'ordinaire.
    std::function<void(Banc&, Saisie&)> mène;
    // Le nombre avec lequel le programme calcule (tel que ses calculs le lisent) et celui
    // qu'il enregistre (relu dans le fichier écrit).
    std::function<QString(Banc&)> calculé;
    std::function<QString(Banc&)> enregistré;
    // Les chiffres que le programme tire du nombre (les pertes des pièces…), quand il y en
    // a : le nombre tapé avec la virgule et avec le point donnent les mêmes.
    std::function<QStringList(Banc&)> chiffres;
    // Le nombre tel qu'une autre place de la fenêtre principale le montre ensuite (la grille
    // des propriétés), quand il y en a une : écrit comme le champ le montre.
    std::function<QString(Banc&)> montréAilleurs;
    // Le nombre change la perte d'autres pièces (la température d'une pièce) : la boîte des
    // pertes les nomme, chacune avec ses deux pertes. Elle ne dit rien du nombre tapé ; elle
    // n'est pas comptée ici (les essais des pièces tracées l'une près de l'autre la lisent).
    bool changeLaPerteDAutresPièces = false;

    // Un champ nommé, avec ses nombres à taper ; le reste se donne ensuite.
    static ChampTapé Nommé(const QString& fenêtre, const QString& champ, const QString& virgule, const QString& point,
                           const QString& absurde)
    {
        ChampTapé c;
        c.fenêtre = fenêtre;
        c.champ = champ;
        c.virgule = virgule;
        c.point = point;
        c.absurde = absurde;
        return c;
    }
};

inline std::string NomDuCas(const ChampTapé& c)
{
    QString n = c.fenêtre + u'_' + c.champ;
    QString sûr;
    for (const QChar ch : n)
        sûr += ch.isLetterOrNumber() && ch.unicode() < 128 ? ch : u'_';
    return sûr.toStdString();
}

} // namespace NombresTapés
