#pragma once
// La feuille des coefficients U dans la vraie fenêtre principale : ouverte par le bouton
// « Bibliothèque générale des parois », menée par `MèneDialogues` (son geste `bibliothèque`,
// et `autre` pour les sélecteurs et la fenêtre de condensation qu'elle ouvre), sur le mur
// livré en blocs pleins de béton. Un sélecteur s'ouvre comme l'utilisateur l'ouvre : un clic
// sur la cellule, puis le bouton droit sur la même cellule.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "components/catalogue_composants.h"
#include "components/ui/frm_composants.h"
#include "components/ui/frm_resistance_superficielle.h"
#include "condensation/ui/frm_condensation.h"
#include "core/messages.h"
#include "walls/bibliotheque_parois.h"
#include "walls/ui/frm_coefficient_u_calcul.h"
#include "walls/ui/liste_feuille_u_essai.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QImage>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

// Le mur extérieur livré : enduit, blocs pleins de béton, laine minérale 0.035, plaque de
// plâtre, puis la ligne de la résistance d'entrée et celle des résultats.
inline const QString MurBlocsPleins =
    QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de plâtre");
namespace MurBlocs {
inline constexpr int Enduit = 1, Bloc = 2, Laine = 3, Plâtre = 4, Entrée = 5, Résultat = 6;
} // namespace MurBlocs

// Le mur (sa ligne de type) montré dans la feuille avec ses lignes de résultats.
inline int MontreMurBlocsPleins(Frm_Coefficient_U_Calcul& u)
{
    VueGrille* vue = u.feuille();
    const int r = LigneDuBloc(*vue->grille(), MurBlocsPleins);
    EXPECT_GT(r, 0);
    if (r <= 0)
        return -1;
    vue->montreCellule(r + MurBlocs::Résultat, ColonneU::UJour);
    vue->montreCellule(r, ColonneU::Composant);
    QApplication::processEvents();
    return r;
}

// Une touche, ou un caractère, tapé au contrôle qui a le focus, comme au clavier (la
// feuille, ou l'éditeur qu'une première touche y ouvre).
inline void FrappeAuFocus(Qt::Key touche, const QString& texte = {}, Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    QWidget* à = QApplication::focusWidget();
    ASSERT_NE(à, nullptr) << "aucun contrôle n'a le focus";
    QTest::sendKeyEvent(QTest::Press, à, touche, texte, touches);
    QTest::sendKeyEvent(QTest::Release, à, touche, texte, touches);
    QApplication::processEvents();
}

// Les caractères d'un texte tapés un à un au contrôle qui a le focus.
inline void TexteAuFocus(const QString& texte)
{
    for (const QChar c : texte)
        FrappeAuFocus(Qt::Key_unknown, QString(c));
}

// La première ligne libre de la feuille, deux lignes vides au-dessus, sous la dernière paroi.
inline int LigneLibreSousLesParois(const Grille& g)
{
    int l = FeuilleU::LignesFixes;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        for (int c = 0; c < g.colonnes(); ++c)
            if (!g.texte(r, c).trimmed().isEmpty())
                l = r;
    return l + 3;
}

// Un bloc de la nature `nature` (« Plan. TP, isol. continue. ») posé en `ligne` comme on le
// pose : un clic sur la colonne 1, le bouton droit, la nature choisie dans la liste.
inline void PoseLeModèle(Frm_Coefficient_U_Calcul& u, int ligne, const QString& nature)
{
    ClicGrille(u.feuille(), ligne, ColonneU::Paroi);
    ClicGrille(u.feuille(), ligne, ColonneU::Paroi, Qt::RightButton);
    CliqueDansLaListeDeLaFeuille(u, nature);
}

// Le texte de la bande d'aide quand le pointeur, venu d'ailleurs (une cellule voisine peut,
// la feuille défilée, se montrer à la même place), se pose au point `p` de la vue : le
// mouvement arrive à la fenêtre de la feuille, qui le donne à sa vue.
inline QString AideAuPoint(Frm_Coefficient_U_Calcul& u, QPoint p)
{
    VueGrille* vue = u.feuille();
    QTest::mouseMove(u.windowHandle(), vue->mapTo(&u, QPoint(2, 2)));
    QTest::mouseMove(u.windowHandle(), vue->mapTo(&u, p));
    QApplication::processEvents();
    return u.boîteAide()->toPlainText();
}

// La feuille ouverte par son bouton et menée par `dialogues` jusqu'à sa fermeture : menée
// une fois, et aucune fenêtre qu'aucun geste ne prévoit ne s'est ouverte.
inline void OuvreLaBibliothèque(FenêtreCanevasEssai& f, MèneDialogues& dialogues)
{
    f.fenêtre.boutonBibliothèqueParois()->click();
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// La feuille ouverte par son bouton, le `geste` fait, puis « OK », qui enregistre la
// bibliothèque générale dans le dossier programme. Les fenêtres qu'ouvre le geste sont
// menées par le geste `autre` de `dialogues`.
inline void DansLaFeuilleJusquÀOK(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                                  const std::function<void(Frm_Coefficient_U_Calcul&)>& geste)
{
    dialogues.bibliothèque = [&geste](Frm_Coefficient_U_Calcul& u) {
        geste(u);
        QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
        QApplication::processEvents();
        if (u.isVisible()) {
            ADD_FAILURE() << "la feuille reste ouverte après « OK »";
            u.hide();
        }
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    dialogues.bibliothèque = {};
}

// La bibliothèque générale telle que le dossier programme la garde.
inline FeuilleU BibliothèqueEnregistrée(FenêtreCanevasEssai& f)
{
    FeuilleU feuille;
    feuille.vide();
    MessagesMuets muets;
    EXPECT_TRUE(LitBibliothèqueParois(feuille, f.dossier.chemin(NomBibliothèqueParois), muets));
    return feuille;
}

// Les fenêtres qui suivent un calcul du mur : la résistance superficielle validée, la coupe du
// mur (fenêtre de condensation) refermée. Vrai quand `w` en est une.
inline bool MèneLesFenêtresDuCalcul(QWidget& w)
{
    if (auto* rs = qobject_cast<Frm_ResistanceSuperficielle*>(&w)) {
        QTest::mouseClick(rs->boutonValider(), Qt::LeftButton);
        return true;
    }
    if (auto* coupe = qobject_cast<Frm_Condensation*>(&w)) {
        coupe->close();
        return true;
    }
    return false;
}

// Dans la feuille ouverte par son bouton, le `geste` qui ouvre une fenêtre ; la fenêtre de
// genre `Fenêtre` qui s'ouvre alors est menée par `examine`, qui la ferme, puis la feuille
// est validée par « OK ». Les fenêtres qui suivent un calcul du mur sont menées : la résistance
// superficielle validée, la coupe du mur (fenêtre de condensation) refermée. Vrai quand la
// fenêtre s'est ouverte.
template <typename Fenêtre>
bool MèneDepuisLaFeuille(FenêtreCanevasEssai& f, MèneDialogues& dialogues,
                         const std::function<void(Frm_Coefficient_U_Calcul&)>& geste,
                         const std::function<void(Fenêtre&)>& examine)
{
    bool vue = false;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        geste(u);
        ValideLaFeuille(u);
    };
    dialogues.autre = [&](QWidget& w) {
        if (auto* fenêtre = qobject_cast<Fenêtre*>(&w)) {
            vue = true;
            examine(*fenêtre);
            return true;
        }
        return MèneLesFenêtresDuCalcul(w);
    };
    OuvreLaBibliothèque(f, dialogues);
    dialogues.bibliothèque = {};
    dialogues.autre = {};
    return vue;
}

// Le sélecteur d'une cellule du mur livré (sa ligne de type plus `couche`, la `colonne`)
// ouvert comme on l'ouvre, la fenêtre qu'il ouvre menée comme par `MèneDepuisLaFeuille` ;
// `après` voit la feuille et la ligne du mur quand le sélecteur est fermé.
template <typename Fenêtre>
bool MèneDepuisLeMurLivré(FenêtreCanevasEssai& f, MèneDialogues& dialogues, int couche, int colonne,
                          const std::function<void(Fenêtre&)>& examine,
                          const std::function<void(Frm_Coefficient_U_Calcul&, int)>& après = {})
{
    return MèneDepuisLaFeuille<Fenêtre>(
        f, dialogues,
        [&](Frm_Coefficient_U_Calcul& u) {
            const int r = MontreMurBlocsPleins(u);
            if (r <= 0)
                return;
            ClicGrille(u.feuille(), r + couche, colonne);
            ClicGrille(u.feuille(), r + couche, colonne, Qt::RightButton);
            if (après)
                après(u, r);
        },
        examine);
}

// Dans le catalogue ouvert, un clic sur le nœud `relatif` (chemin sous « Composants »,
// « / » entre les niveaux), ses parents développés.
inline void CliqueNœudCatalogue(Frm_Composants& catalogue, const QString& relatif)
{
    QTreeWidgetItem* e = nullptr;
    const QString chemin = catalogue.logique().dossier() + u'/' + relatif;
    for (int i = 0; i < catalogue.logique().arbre().taille(); ++i)
        if (catalogue.logique().arbre().chemin(i) == chemin)
            e = catalogue.élément(i);
    ASSERT_NE(e, nullptr) << relatif.toStdString();
    for (QTreeWidgetItem* p = e->parent(); p; p = p->parent())
        p->setExpanded(true);
    QTreeWidget* arbre = catalogue.arbre();
    arbre->scrollToItem(e);
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
}

// La cellule telle que la fenêtre de la feuille la montre à l'écran (l'image que garde sa
// fenêtre, derrière les fenêtres modales ouvertes sur elle), et telle que la vue la dessine
// de la grille à cet instant. Les deux sont égales quand la feuille s'est redessinée après
// le dernier changement de la grille.
inline QImage CelluleÀLÉcran(Frm_Coefficient_U_Calcul& u, int ligne, int colonne)
{
    VueGrille* vue = u.feuille();
    const QRect r = vue->rectangleCellule(ligne, colonne);
    const QPoint coin = vue->mapTo(&u, r.topLeft());
    return u.screen()->grabWindow(u.winId(), coin.x(), coin.y(), r.width(), r.height()).toImage().convertToFormat(
        QImage::Format_RGB32);
}
inline QImage CelluleDeLaGrille(Frm_Coefficient_U_Calcul& u, int ligne, int colonne)
{
    VueGrille* vue = u.feuille();
    return vue->grab(vue->rectangleCellule(ligne, colonne)).toImage().convertToFormat(QImage::Format_RGB32);
}
