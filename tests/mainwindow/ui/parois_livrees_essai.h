#pragma once
// Les parois d'une étude choisies dans la bibliothèque livrée, comme une personne les
// choisit dans la vraie fenêtre principale : la feuille des coefficients U, que le premier
// dialogue des parois d'un dessin neuf ouvre de lui-même, y marque le premier mur
// extérieur, la première cloison, le premier plancher et le premier plafond, la première
// fenêtre et la première porte-fenêtre livrés (leurs longues désignations) ; le dialogue de
// chaque mur prend son type, son Tau et ses baies, celui de chaque pièce ses valeurs.

#include "fenetre_canevas_essai.h"
#include "mene_dialogues.h"

#include "core/nombres.h"
#include "heatloss/recueil_parois.h"
#include "openings/geometrie_baie.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"
#include "walls/ui/liste_feuille_u_essai.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Un bloc de la nature posé dans la feuille ouverte comme on le pose : deux lignes sous la
// dernière ligne remplie, un clic sur la cellule de la désignation, le bouton droit, la
// nature cliquée dans la liste.
inline void PoseUnBloc(Frm_Coefficient_U_Calcul& u, const QString& nature)
{
    const Grille& g = *u.feuille()->grille();
    int dernière = FeuilleU::LignesFixes;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        for (int c = 0; c < FeuilleU::Colonnes; ++c)
            if (!g.texte(r, c).isEmpty())
                dernière = r;
    const int R = dernière + 3;
    ClicGrille(u.feuille(), R, ColonneU::Paroi);
    ClicGrille(u.feuille(), R, ColonneU::Paroi, Qt::RightButton);
    CliqueDansLaListeDeLaFeuille(u, nature);
}

// Un bloc de baie posé de même (« Fen. Porte et Porte-fen. ») : la saisie des dimensions
// s'ouvre.
inline void PoseUneBaie(Frm_Coefficient_U_Calcul& u)
{
    PoseUnBloc(u, QStringLiteral("Fen. Porte et Porte-fen."));
}

namespace ParoisLivrées {

// Les types choisis dans la bibliothèque livrée : leur texte « désignation, (U W/m².K) » et,
// pour une baie, sa surface hors tout (largeur × hauteur de son libellé « hors tout : L …
// x H … »).
struct Type {
    QString entrée;
    double surface = 0;
};
struct Types {
    Type mur, cloison, plancher, plafond, fenêtre, porteFenêtre;
    Type porte; // la porte d'entrée saisie (`PoseLaPorte`), quand l'essai en pose une
};

// La première ligne de type de la nature dont la désignation commence par `début`.
inline int LigneDeType(const Grille& g, const QString& nature, const QString& début = {})
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Données) == nature && g.texte(r, ColonneU::Paroi).startsWith(début))
            return r;
    return -1;
}

inline double SurfaceHorsTout(const Grille& g, int ligneType)
{
    const QString libellé = g.texte(ligneType + 1, ColonneU::Composant);
    const qsizetype l = libellé.indexOf(QStringLiteral("hors tout : L "));
    const qsizetype h = libellé.indexOf(QStringLiteral(" x H "), l);
    if (l < 0 || h < 0)
        return 0;
    return ValeurNumérique(libellé.mid(l + 14)) * ValeurNumérique(libellé.mid(h + 5));
}

// Dans la feuille des coefficients U : le premier mur extérieur, la première cloison, le
// premier plancher sur vide sanitaire, le premier plafond sous combles, la première
// fenêtre et la première porte-fenêtre livrés, marqués comme on les marque (un clic sur la
// désignation, puis Maj et bouton droit) ; la feuille validée par « OK ».
inline void ChoisitLesTypes(Frm_Coefficient_U_Calcul& u, Types& t)
{
    VueGrille* vue = u.feuille();
    const Grille& g = *vue->grille();
    const QString baies = QStringLiteral("Fen. Porte et Porte-fen.");
    const struct {
        Type* type;
        QString nature, début;
    } voulus[] = {
        {&t.mur, QStringLiteral("Mur Ext."), {}},
        {&t.cloison, QStringLiteral("Mur Int."), {}},
        {&t.plancher, QStringLiteral("Plan. sur VS."), {}},
        {&t.plafond, QStringLiteral("Plaf. sous Comble."), {}},
        {&t.fenêtre, baies, QStringLiteral("Fenêtre")},
        {&t.porteFenêtre, baies, QStringLiteral("Porte-fenêtre")},
    };
    for (const auto& v : voulus) {
        const int r = LigneDeType(g, v.nature, v.début);
        EXPECT_GE(r, 0) << v.nature.toStdString();
        if (r < 0)
            continue;
        *v.type = {TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r)), SurfaceHorsTout(g, r)};
        ClicGrille(vue, r, ColonneU::Paroi);
        ClicGrille(vue, r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
        EXPECT_TRUE(EstParoiChoisie(g, r)) << v.nature.toStdString();
    }
    ValideLaFeuille(u);
}

// Comme `ChoisitLesTypes`, le mur de refend en béton livré (« Mur de refend… », « Mur Int. »)
// marqué aussi, comme on le marque, avant les autres ; `refend` le note.
inline void ChoisitLesTypesEtLeRefend(Frm_Coefficient_U_Calcul& u, Types& t, Type& refend)
{
    const Grille& g = *u.feuille()->grille();
    const int r = LigneDeType(g, QStringLiteral("Mur Int."), QStringLiteral("Mur de refend"));
    ASSERT_GT(r, 0);
    refend = {TexteTypeParoi(g.texte(r, ColonneU::Paroi), UDuBloc(g, r))};
    ClicGrille(u.feuille(), r, ColonneU::Paroi);
    ClicGrille(u.feuille(), r, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
    ChoisitLesTypes(u, t);
}

// La porte d'entrée pleine des essais, saisie comme on saisit la sienne (aucune porte n'est
// livrée) : 1.00 × 2.15 m hors tout, un vantail, dormant et seuil de 8 cm ; son U, 1.70
// W/m².K, est celui qu'on lirait sur la fiche de sa porte (une valeur de l'essai).
namespace PorteDEntrée {
inline const QString Nom = QStringLiteral("Porte d'entrée pleine 1.00 x 2.15 m");
inline const QString U = QStringLiteral("1.70");
inline const QString Entrée = QStringLiteral("Porte d'entrée pleine 1.00 x 2.15 m, (1.70 W/m².K)");
inline constexpr double Surface = 1.00 * 2.15;
} // namespace PorteDEntrée

// Le texte tapé dans la cellule (r, c) de la feuille : un clic, Entrée ouvre l'éditeur, le
// texte le remplace, Entrée le valide.
inline void TapeDansLaFeuille(Frm_Coefficient_U_Calcul& u, int r, int c, const QString& texte)
{
    ClicGrille(u.feuille(), r, c);
    QTest::keyClick(u.feuille(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(u.éditeur()->isVisible()) << r << ", " << c;
    Tape(u.éditeur(), texte);
    QTest::keyClick(u.éditeur(), Qt::Key_Return);
    QApplication::processEvents();
}

// La porte d'entrée posée dans la feuille ouverte comme on pose une porte pleine : le modèle
// « Fen. Porte et Porte-fen. » sur une ligne vide, ses dimensions dans la saisie des
// fenêtres (« Porte-fenêtre, (avec seuil) », un vantail), puis, dans le bloc, son U tapé
// comme coefficient des profils (Uf) et comme coefficient du vitrage (Ug) — son panneau
// plein tient la place du vitrage — et 0 comme longueur de liaison du vitrage : le Uw du
// bloc est alors son U. Renommée, puis marquée (Maj et bouton droit) ; `t.porte` la note.
inline void PoseLaPorte(Frm_Coefficient_U_Calcul& u, MèneDialogues& dialogues, Types& t)
{
    const QStringList dimensions = {QStringLiteral("1"),    QStringLiteral("1.00"), QStringLiteral("2.15"),
                                    QStringLiteral("0"),    QStringLiteral("0"),    QStringLiteral("0"),
                                    QStringLiteral("0.08"), QStringLiteral("0.08")};
    int saisies = 0;
    dialogues.autre = [&](QWidget& w) {
        auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
        if (!e)
            return false;
        ++saisies;
        for (int k = 0; k < SaisieBaie::Nombre; ++k) {
            Tape(e->caseSaisie(k), dimensions[k]);
            QTest::keyClick(e->caseSaisie(k), Qt::Key_Tab);
        }
        e->genre(1)->click();
        e->valider()->click();
        if (e->isVisible()) {
            ADD_FAILURE() << "la saisie de la porte reste ouverte";
            e->reject();
        }
        return true;
    };
    PoseUneBaie(u);
    dialogues.autre = {};
    ASSERT_EQ(saisies, 1);

    const Grille& g = *u.feuille()->grille();
    int R = -1;
    for (int r = g.lignes() - 1; r >= FeuilleU::LignesFixes && R < 0; --r)
        if (g.texte(r, ColonneU::Paroi).startsWith(QStringLiteral("PF. 1.00 x")))
            R = r;
    ASSERT_GT(R, 0) << "aucun bloc « PF. 1.00 x 2.15 »";
    const auto ligneDuLibellé = [&](const QString& début) {
        for (int r = R; r < R + 20 && r < g.lignes(); ++r)
            if (g.texte(r, ColonneU::Composant).startsWith(début))
                return r;
        return -1;
    };
    const int ug = ligneDuLibellé(QStringLiteral("Coefficient surfacique du vitrage"));
    const int liaison = ligneDuLibellé(QStringLiteral("Longueur de liaison vit. men."));
    ASSERT_GT(ug, R);
    ASSERT_GT(liaison, R);
    TapeDansLaFeuille(u, R, ColonneU::RésistanceSuperficielle, PorteDEntrée::U);
    TapeDansLaFeuille(u, ug, ColonneU::RésistanceSuperficielle, PorteDEntrée::U);
    TapeDansLaFeuille(u, liaison, ColonneU::RésistanceSuperficielle, QStringLiteral("0"));
    TapeDansLaFeuille(u, R, ColonneU::Paroi, PorteDEntrée::Nom);
    ASSERT_EQ(g.texte(R, ColonneU::Paroi), PorteDEntrée::Nom);
    // Uw = (Af × 1.70 + Ag × 1.70 + 0 × ψg) / (Af + Ag) = 1.70.
    EXPECT_EQ(UDuBloc(g, R), PorteDEntrée::U);
    t.porte = {TexteTypeParoi(PorteDEntrée::Nom, UDuBloc(g, R)), SurfaceHorsTout(g, R)};
    ClicGrille(u.feuille(), R, ColonneU::Paroi);
    ClicGrille(u.feuille(), R, ColonneU::Paroi, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(EstParoiChoisie(g, R));
}

// Le dialogue d'un mur : son type, Tau collé d'un coup (Ctrl+V) quand il est donné, un clic
// sur le nombre de la ligne de chaque baie par baie ; puis « Valider ».
inline std::function<void(Frm_ParoiExtSelection&)> Paroi(const Types& t, const Type& type, int fenêtres = 0,
                                                  int portesFenêtres = 0, const QString& tau = {})
{
    return [&t, &type, fenêtres, portesFenêtres, tau](Frm_ParoiExtSelection& d) {
        Choisit(d.types(), type.entrée);
        if (!tau.isEmpty()) {
            QApplication::clipboard()->setText(tau);
            d.boîteTau()->setFocus();
            d.boîteTau()->selectAll();
            QTest::keyClick(d.boîteTau(), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.boîteTau()->text(), tau);
        }
        // La grille des baies montre la porte-fenêtre avant la fenêtre : ses marques viennent
        // d'abord.
        VueGrille* g = d.grilleBaies();
        QList<int> lignes;
        for (const Type* baie : {&t.porteFenêtre, &t.fenêtre}) {
            int ligne = -1;
            for (int l = 1; l < g->grille()->lignes() && ligne < 0; ++l)
                if (g->grille()->texte(l, 0) == baie->entrée)
                    ligne = l;
            ASSERT_GT(ligne, 0) << baie->entrée.toStdString();
            lignes << ligne;
        }
        EXPECT_LT(lignes[0], lignes[1]);
        for (int i = 0; i < portesFenêtres; ++i)
            QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, g->rectangleCellule(lignes[0], 1).center());
        for (int i = 0; i < fenêtres; ++i)
            QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, g->rectangleCellule(lignes[1], 1).center());
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
}

// Le dialogue d'un mur qui tient la porte d'entrée : son type, un clic sur le nombre de la
// ligne de la porte dans la grille des baies, puis « Valider ».
inline std::function<void(Frm_ParoiExtSelection&)> ParoiAvecLaPorte(const Types& t, const Type& type)
{
    return [&t, &type](Frm_ParoiExtSelection& d) {
        Choisit(d.types(), type.entrée);
        VueGrille* g = d.grilleBaies();
        int ligne = -1;
        for (int l = 1; l < g->grille()->lignes() && ligne < 0; ++l)
            if (g->grille()->texte(l, 0) == t.porte.entrée)
                ligne = l;
        ASSERT_GT(ligne, 0) << "la porte manque à la grille des baies : " << t.porte.entrée.toStdString();
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, g->rectangleCellule(ligne, 1).center());
        EXPECT_EQ(g->grille()->texte(ligne, 1), QStringLiteral("1"));
        QTest::mouseClick(d.valider(), Qt::LeftButton);
    };
}

// Le dialogue d'une pièce qu'on vient de fermer : son nom et sa température tapés, le
// plancher et le plafond du projet (Tau 0.80 et 1.00), 5 % de ponts thermiques, la
// perméabilité moyenne et la ventilation simple flux de 30 m³/h choisies.
inline std::function<void(Frm_PiecesIdentification&)> Pièce(const Types& t, const QString& nom,
                                                            const QString& température)
{
    return [&t, nom, température](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), nom);
        Tape(d.boîte(6), température);
        Choisit(d.plancher(), t.plancher.entrée);
        Tape(d.tauPlancher(), QStringLiteral("0.80"));
        Choisit(d.plafond(), t.plafond.entrée);
        Tape(d.tauPlafond(), QStringLiteral("1.00"));
        Tape(d.ponts(), QStringLiteral("5"));
        Choisit(d.perméabilité(), QStringLiteral("Perméabilité à l'air : Moyenne"));
        Choisit(d.ventilation(), QStringLiteral("Ventilation simple flux : 30 m3/h"));
    };
}

} // namespace ParoisLivrées
