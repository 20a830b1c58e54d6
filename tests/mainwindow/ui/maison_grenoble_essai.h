#pragma once
// La maison de 10 m × 6 m à Grenoble, tracée une fois dans la vraie fenêtre principale comme
// on la trace (les murs extérieurs en une chaîne, clic à chaque coin, fermée sur son départ ;
// la cloison ensuite, Tau 0.20), ses parois choisies dans la bibliothèque livrée : deux
// fenêtres et une porte-fenêtre sur le mur du haut ; le séjour (20 °C) et la chambre (18 °C)
// fermés et identifiés dans leur dialogue ; le site de Grenoble choisi (−11 °C corrigée).
// Enregistrée, elle est rouverte pour chaque cas des essais qui la prennent.
//
//   (0, 0) ───────── mur 1 ──────────── (1000, 0)
//     │                 │                   │
//   mur 4   Séjour    cloison 5  Chambre   mur 2
//     │                 │                   │
//   (0, 600) ──────── mur 3 ─────────── (1000, 600)
//
// Objets : les murs 1 à 4, la cloison 5, le séjour 6, la chambre 7.

#include "fenetre_canevas_essai.h"
#include "grille_proprietes_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "site_essai.h"

#include "editor/barre_outils.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace MaisonDeGrenoble {

inline const QPointF DansLeSéjour(300, 300), DansLaChambre(800, 300);
inline constexpr int Séjour = 6, Chambre = 7;

// La fiche météo de Grenoble (Isère, −10 °C de base, 212 m).
inline void ÉcritLaFiche(const DossierEssai& dossier)
{
    ÉcritFicheMétéo(dossier, QStringLiteral("Auvergne-Rhône-Alpes/Isère/Grenoble.met"),
                    QStringLiteral("Grenoble\t38185\t38000\t38\t45.19\t5.72\t212\tIsère\tAuvergne-Rhône-Alpes\t0\r\n"));
}

// La perte que la grille des propriétés montre du séjour et de la chambre, après un clic
// dans chacun.
inline QStringList PertesMontrées(FenêtreCanevasEssai& f)
{
    QStringList pertes;
    for (const QPointF& p : {DansLeSéjour, DansLaChambre}) {
        f.clic(p.x(), p.y());
        pertes << Propriété(f.étude, LignePertes);
    }
    return pertes;
}

// La maison tracée, identifiée et chiffrée, enregistrée : le contenu de son fichier, les
// types de parois choisis et les pertes que la grille montre de ses pièces.
struct Enregistrée {
    QByteArray dessin;
    ParoisLivrées::Types types;
    QStringList pertes;
};

// Les deux pièces de la maison tracées dans `f` comme on les trace (la commande des surfaces,
// l'aimant, un clic à un coin et le clic droit au coin opposé), nommées `séjour` (20 °C) et
// `chambre` (18 °C) dans leur dialogue, leurs parois choisies parmi les types livrés `t`.
inline void TraceLesPièces(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const ParoisLivrées::Types& t,
                           const QString& séjour = QStringLiteral("Séjour"),
                           const QString& chambre = QStringLiteral("Chambre"))
{
    using namespace ParoisLivrées;
    const int menées = dialogues.piècesMenées;
    const struct {
        QString nom, température;
        double x1, x2;
    } pièces[] = {{séjour, QStringLiteral("20"), 0, 600}, {chambre, QStringLiteral("18"), 600, 1000}};
    for (const auto& p : pièces) {
        dialogues.pièces << Pièce(t, p.nom, p.température);
        f.fenêtre.boutonBarre(BoutonBarre::Surface)->click();
        QTest::keyClick(f.canevas(), Qt::Key_Control);
        f.clic(p.x1, 0);
        f.clic(p.x2, 600, Qt::RightButton);
    }
    f.touche(Qt::Key_Escape);
    EXPECT_EQ(dialogues.piècesMenées, menées + 2);
}

// Les murs, la cloison et les deux pièces de la maison tracés dans `f` comme on les trace,
// les pièces nommées `séjour` et `chambre` dans leur dialogue, leurs parois choisies parmi
// les types livrés `t`.
inline void TraceLaMaison(FenêtreCanevasEssai& f, MèneDialogues& dialogues, ParoisLivrées::Types& t,
                          const QString& séjour = QStringLiteral("Séjour"),
                          const QString& chambre = QStringLiteral("Chambre"))
{
    using namespace ParoisLivrées;
    dialogues.bibliothèque = [&t](Frm_Coefficient_U_Calcul& u) { ChoisitLesTypes(u, t); };
    dialogues.murs << Paroi(t, t.mur, 2, 1) << Paroi(t, t.mur) << Paroi(t, t.mur) << Paroi(t, t.mur)
                   << Paroi(t, t.cloison, 0, 0, QStringLiteral("0.20"));
    f.fenêtre.boutonBarre(BoutonBarre::MurExtérieur)->click();
    for (const QPointF& p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 600), QPointF(0, 600), QPointF(0, 0)})
        f.clic(p.x(), p.y());
    f.clic(0, 0, Qt::RightButton);
    f.fenêtre.boutonBarre(BoutonBarre::Cloison)->click();
    f.clic(600, 0);
    f.clic(600, 600);
    f.clic(600, 600, Qt::RightButton);
    EXPECT_EQ(f.étude.plan.nombreObjets(), 5);
    EXPECT_EQ(dialogues.mursMenés, 5);
    TraceLesPièces(f, dialogues, t, séjour, chambre);
}

inline Enregistrée Trace()
{
    using namespace ParoisLivrées;
    Enregistrée m;
    FenêtreCanevasEssai f;
    ÉcritLaFiche(f.dossier);
    MèneDialogues dialogues;
    Types t;
    TraceLaMaison(f, dialogues, t);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));
    EXPECT_EQ(f.étude.déperditions.températureExtérieure(), QStringLiteral("-11"));
    m.pertes = PertesMontrées(f);

    m.dessin = f.enregistreSous(QStringLiteral("Maison.vec"));
    m.types = t;
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
    return m;
}

// La maison, tracée au premier besoin.
inline const Enregistrée& Maison()
{
    static const Enregistrée m = Trace();
    return m;
}

} // namespace MaisonDeGrenoble
