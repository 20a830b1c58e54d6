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
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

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
// désignation, puis Maj et bouton droit) ; la feuille fermée par sa case.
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
    u.close();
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
