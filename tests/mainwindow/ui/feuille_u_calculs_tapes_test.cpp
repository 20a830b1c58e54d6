// Un calcul tapé dans une ligne de formule de la feuille des coefficients U, ouverte par le
// bouton de la barre d'outils de la vraie fenêtre principale : la virgule y marque les
// décimales comme le point, la valeur est écrite avec le masque de la ligne et c'est elle
// que le calcul de la fenêtre lit et que la bibliothèque enregistre ; ce qui ne se calcule
// pas est refusé par un seul message, qui nomme la ligne et dit pourquoi, la cellule gardant
// sa valeur.

#include "nombres_tapes_u.h"

#include "walls/bloc_paroi.h"

#include <gtest/gtest.h>

namespace {

using namespace NombresTapés;

TEST(FeuilleUCalculsTapes, SurfaceDeVitrageCalculeeAvecLaVirgule)
{
    Banc b;
    const CelluleU vitrage{FenêtrePVC, 3, ColonneU::RésistanceSuperficielle};
    struct Tapé {
        QString texte, montré;
        int messages;
    };
    // La fenêtre PVC livrée : Af 0.451 m², Uf 2.000, Ag 0.749 m², Ug 1.100, lg 5.600 m,
    // ψg 0.080. Ag = 1,2 × 0,6 = 0.720 m² :
    // Uw = (0.451 × 2 + 0.720 × 1.1 + 5.6 × 0.08) / (0.451 + 0.720) = 2.142 / 1.171 = 1.83.
    const Tapé saisies[] = {
        {QStringLiteral("1,2*0,6"), QStringLiteral("0.720"), 0},
        {QStringLiteral("abc"), QStringLiteral("0.720"), 1},
        {QStringLiteral("2*(0,3"), QStringLiteral("0.720"), 1},
        {QStringLiteral("1,2*100"), QStringLiteral("0.720"), 1},
    };
    QStringList montrés, messages;
    QString u;
    DansLaFeuille(b, [&](Frm_Coefficient_U_Calcul& feuille) {
        for (const Tapé& t : saisies) {
            Saisie s;
            s.texte = t.texte;
            TapeDansLaCellule(feuille, vitrage, s);
            montrés << s.montré;
            messages << b.f.messages.textes().join(QStringLiteral(" | "));
            EXPECT_EQ(b.f.messages.montrés().size(), t.messages) << t.texte.toStdString();
            b.f.messages.vide();
        }
        const Grille& g = *feuille.feuille()->grille();
        u = UDuBloc(g, LigneDuBloc(g, FenêtrePVC));
    });
    EXPECT_EQ(montrés, (QStringList{QStringLiteral("0.720"), QStringLiteral("0.720"), QStringLiteral("0.720"),
                                    QStringLiteral("0.720")}));
    const QString accepte =
        QStringLiteral("\nLe champ accepte une surface au-dessus de 0 m² et jusqu'à 100 m² ; la virgule ou le point "
                       "marque les décimales. Un calcul comme 1.20*0.80 est accepté aussi.");
    EXPECT_EQ(messages, (QStringList{
                            QString(),
                            QStringLiteral("« Surface de vitrage (m²) » : « abc » n'est ni un nombre ni un calcul.")
                                + accepte,
                            QStringLiteral("« Surface de vitrage (m²) » : « 2*(0,3 » ne se calcule pas : Erreur du "
                                           "nombre de parenthèses, calcul erroné ; 5 : Argument ou appel de procédure "
                                           "incorrect.")
                                + accepte,
                            QStringLiteral("« Surface de vitrage (m²) » : 120 m² n'est pas une valeur possible.")
                                + accepte,
                        }));
    EXPECT_EQ(u, QStringLiteral("1.83"));
    // Ce que la fenêtre a calculé est ce que la bibliothèque garde.
    const FeuilleU enregistrée = BibliothèqueEnregistrée(b);
    const int r = LigneDuBloc(enregistrée.grille, FenêtrePVC);
    EXPECT_EQ(enregistrée.texte(r + 3, ColonneU::RésistanceSuperficielle), QStringLiteral("0.720"));
    EXPECT_EQ(UDuBloc(enregistrée.grille, r), QStringLiteral("1.83"));
}

} // namespace
