/*
 * Simulates mouse presses on a bench sheet and checks what MSHFlexGrid_MouseDown answers: a
 * selector opened, a message shown, a list returned, or the focus given back to the sheet. The
 * helper appuie sets up row 10, presses, and gathers these outcomes into one Vu that the first two
 * tests compare with their tables. The handler receives no coordinates, so the current cell of the
 * grid must be set before each press. The last test calls the handler directly, because it needs
 * the content of the list and a state that lasts from one press to the next.
 */
#include "walls/clic_droit_feuille_u.h"

#include "walls/marque_paroi.h"
#include "walls/touches_feuille_u.h"

#include "banc_feuille_u.h"

#include <gtest/gtest.h>

namespace {

// Ce qu'un appui a montré.
struct Vu {
    // Empty when no selector was recorded, which the tables write as std::nullopt.
    std::optional<SélecteurFeuilleU> sélecteur;
    QString message;
    bool liste = false;
    bool focus = false;
};

// The label always goes into the Composant column, whatever column is pressed, because the choice
// depends on the label of the row and the column together. Writing there leaves the Paroi cell as
// the caller prepared it.
Vu appuie(BancFeuilleU& b, const QString& libellé, int colonne, BoutonSouris bouton = BoutonSouris::Droit,
      int maj = 0)
{
    b.feuille.fixeTexte(10, ColonneU::Composant, libellé);
    b.feuille.grille.fixeCellule(10, colonne);
    const AppuiFeuilleU a = MSHFlexGrid_MouseDown(b.feuille, b.services, bouton, maj);
    Vu v;
    v.liste = a.liste.has_value();
    v.focus = a.focusFeuille;
    // The selector and the message come from the bench's records, and the list and the focus from
    // the returned value. Nothing here empties those records, so a test that compares them needs a
    // new bench for each press.
    if (!b.passages.sélecteurs.isEmpty())
        v.sélecteur = b.passages.sélecteurs.last();
    if (!b.messages.montrés().isEmpty())
        v.message = b.messages.montrés().last().texte;
    return v;
}

// One label can lead to different outcomes by column: "Résistance de sortie mur extérieur" opens
// its own selector in column 9, the catalogue plus the focus in column 6, and gives only the focus
// in column 7. Labels must also match closely: one space after "(Ug) :" is enough to lose the
// glazing selector.
TEST(ClicDroitFeuilleU, ChoixSelonLeLibelleEtLaColonne)
{
    using S = SélecteurFeuilleU;
    const QString m1 = "Entrez la surface de plancher en contact avec le sol dans la colonne d (m) suivante.";
    const QString m2 = "Entrez le périmètre de plancher en contact avec le sol dans la colonne d (m) suivante,\n"
                       "mesuré côté intérieur";
    const QString m3 = "Entrez l'épaisseur du mur extérieur situé au-dessus du plancher,\ntoutes épaisseurs confondues";
    const QString m4 = "Dans les cellules suivantes, au-dessous, entrez successivement les composants situés au-dessus "
                       "du sol et leur épaisseur dans la colonne d (m) à droite,\nClick droit dans la cellule au-dessous.";
    const struct {
        const char* libellé;
        int colonne;
        std::optional<S> sélecteur;
        QString message;
        bool focus;
    } cas[] = {
        {"Résistance de sortie mur extérieur", 9, S::RésistanceSortie, "", false},
        {"Résistance de sortie mur extérieur", 6, S::Catalogue, "", true},
        {"Résistance de sortie mur extérieur", 7, std::nullopt, "", true},
        {"Résistance de sortie.", 9, S::RésistanceSortie, "", false},
        {"Résistance d'entrée mur extérieur", 9, S::RésistanceEntrée, "", false},
        {"Résistance d'entrée.", 9, std::nullopt, "", true},
        {"Aire du plancher en contact avec le sol", 6, std::nullopt, m1, false},
        {"Aire du plancher en contact avec le sol", 7, std::nullopt, m1, false},
        {"Aire du plancher en contact avec le sol", 8, std::nullopt, "", true},
        {"Périmètre du plancher mesuré côté int.", 9, std::nullopt, m2, false},
        {"Epai. mur sup., toutes couches comprises", 7, std::nullopt, m3, false},
        {"Conductivité thermique du sol non gelé", 7, S::ConductivitéSol, "", false},
        {"Composition du plancher en partie courante", 6, std::nullopt, m4, false},
        {"Coefficient des profils de menuiserie (Uf) :", 9, S::ProfilsMenuiserie, "", false},
        {"Coefficient des profils bois, 1.8 :", 9, S::ProfilsMenuiserie, "", false},
        {"Coefficient surfacique du vitrage (Ug) :", 9, S::VitrageUg, "", false},
        {"Coefficient surfacique du vitrage (Ug) : ", 9, std::nullopt, "", true},
        {"Coefficient linéique du vitrage (psi-g) :", 9, S::VitragePsi, "", false},
        {"Résistance additionnelle volets (R) :", 9, S::VoletsR, "", false},
        {"Coefficient surfacique du coffre (Uc) :", 9, S::CoffreUc, "", false},
        {"Surface de menuiserie (m²), (hors tout : L 1 x H 1) :", 9, S::AideSurfaceMenuiserie, "", false},
        {"Surface de vitrage (m²) , (Rcl = 0.75)", 9, S::AideSurfaceVitrage, "", false},
        {"Béton plein", 6, S::Catalogue, "", true},
        {"Béton plein", 9, std::nullopt, "", true},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        // With index 1 the list of natures can open, so its absence below is due to the column
        // pressed and not to the active sheet.
        b.feuille.IndexFeuilleActive = 1;
        const Vu v = appuie(b, QString::fromUtf8(c.libellé), c.colonne);
        EXPECT_EQ(v.sélecteur, c.sélecteur) << c.libellé << " / " << c.colonne;
        EXPECT_EQ(v.message, c.message) << c.libellé << " / " << c.colonne;
        EXPECT_EQ(v.focus, c.focus) << c.libellé << " / " << c.colonne;
        EXPECT_FALSE(v.liste) << c.libellé;
        // Guarded because last() needs at least one recorded message.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(b.messages.montrés().last().titre, "Vestrane");
            EXPECT_EQ(b.messages.montrés().last().icône, IcôneMessage::Information);
        }
        // The selector must be opened for the pressed row, 10.
        if (c.sélecteur) {
            EXPECT_EQ(b.passages.ligneSélecteur, 10);
        }
    }
}

// Shift must be the only modifier for the mark: adding Ctrl cancels everything. The mark is set
// even with index 2, whereas the list needs index 1.
TEST(ClicDroitFeuilleU, BoutonsEtTouchesDeModification)
{
    const struct {
        const char* cas;
        BoutonSouris bouton;
        int maj;
        qint16 index;
        bool liste;
        bool focus;
        bool marquée;
    } cas[] = {
        {"droit seul : la liste des natures", BoutonSouris::Droit, 0, 1, true, true, false},
        {"droit, autre feuille active : le focus seul", BoutonSouris::Droit, 0, 2, false, true, false},
        {"droit + Maj : la marque", BoutonSouris::Droit, Modificateurs::Majuscule, 2, false, false, true},
        {"droit + Maj + Ctrl : rien", BoutonSouris::Droit, Modificateurs::Majuscule | Modificateurs::Ctrl, 1, false, false, false},
        {"droit + Alt : rien", BoutonSouris::Droit, Modificateurs::Alt, 1, false, false, false},
        {"gauche : rien", BoutonSouris::Gauche, 0, 1, false, false, false},
        {"milieu : rien", BoutonSouris::Milieu, 0, 1, false, false, false},
    };
    for (const auto& c : cas) {
        BancFeuilleU b;
        b.feuille.IndexFeuilleActive = c.index;
        // A name is needed here, since a name made of spaces is never marked.
        b.feuille.fixeTexte(10, ColonneU::Paroi, "Mur");
        const Vu v = appuie(b, QString(), ColonneU::Paroi, c.bouton, c.maj);
        EXPECT_EQ(v.liste, c.liste) << c.cas;
        EXPECT_EQ(v.focus, c.focus) << c.cas;
        EXPECT_EQ(EstParoiChoisie(b.feuille.grille, 10), c.marquée) << c.cas;
        EXPECT_EQ(b.feuille.grille.ligneCourante(), 10) << c.cas; // la cellule courante ne bouge pas
    }
    // Deux Maj + clic droit : la marque puis plus de marque ; sur un nom fait d'espaces,
    // jamais de rouge.
    BancFeuilleU b;
    // The same bench serves for all three presses, because the second must find the mark left by
    // the first.
    b.feuille.fixeTexte(10, ColonneU::Paroi, "Mur");
    appuie(b, QString(), ColonneU::Paroi, BoutonSouris::Droit, Modificateurs::Majuscule);
    appuie(b, QString(), ColonneU::Paroi, BoutonSouris::Droit, Modificateurs::Majuscule);
    EXPECT_FALSE(EstParoiChoisie(b.feuille.grille, 10));
    EXPECT_EQ(b.feuille.fond(10, ColonneU::Paroi), b.feuille.CouleurSaisie);
    // The mark is off at this point, so a false result after the press shows that a blank name did
    // not turn it on.
    b.feuille.fixeTexte(10, ColonneU::Paroi, "  ");
    appuie(b, QString(), ColonneU::Paroi, BoutonSouris::Droit, Modificateurs::Majuscule);
    EXPECT_FALSE(EstParoiChoisie(b.feuille.grille, 10));
}

TEST(ClicDroitFeuilleU, ListesDeLaColonneDesTeintes)
{
    BancFeuilleU b;
    b.feuille.IndexFeuilleActive = 1;
    b.feuille.grille.fixeCellule(10, ColonneU::Teinte);
    // The text of the cell selects the list: "Moyen" gives 4 items, "0.60" gives 13, while an
    // empty cell or "0.5" gives neither list nor focus. Zero items and zero height stand for no
    // list.
    const struct {
        const char* teinte;
        int éléments;
        int hauteur;
        bool focus;
    } cas[] = {{"Moyen", 4, 1200, true}, {"0.60", 13, 3000, true}, {"", 0, 0, false}, {"0.5", 0, 0, false}};
    for (const auto& c : cas) {
        // The bench is kept between cases: "0.60" opens its list right after "Moyen" did, so one
        // tint list does not hold back the next.
        b.feuille.fixeTexte(10, ColonneU::Teinte, c.teinte);
        const AppuiFeuilleU a = MSHFlexGrid_MouseDown(b.feuille, b.services, BoutonSouris::Droit, 0);
        EXPECT_EQ(a.liste ? int(a.liste->éléments.size()) : 0, c.éléments) << c.teinte;
        EXPECT_EQ(a.liste ? a.liste->hauteur : 0, c.hauteur) << c.teinte;
        EXPECT_EQ(a.focusFeuille, c.focus) << c.teinte;
    }
    // Après une liste de teintes, le clic droit suivant sur un nom n'ouvre rien ; le
    // suivant ouvre la liste des natures.
    b.feuille.fixeTexte(10, ColonneU::Teinte, "Clair");
    // Stops the test if no tint list opens, since the refusal expected below depends on it.
    ASSERT_TRUE(MSHFlexGrid_MouseDown(b.feuille, b.services, BoutonSouris::Droit, 0).liste);
    b.feuille.grille.fixeCellule(10, ColonneU::Paroi);
    // This press uses up the state left by the tint list, which is why the identical press after
    // it succeeds.
    EXPECT_FALSE(MSHFlexGrid_MouseDown(b.feuille, b.services, BoutonSouris::Droit, 0).liste);
    const auto natures = MSHFlexGrid_MouseDown(b.feuille, b.services, BoutonSouris::Droit, 0).liste;
    // Must hold before natures is dereferenced.
    ASSERT_TRUE(natures);
    EXPECT_EQ(natures->éléments.size(), 16);
    EXPECT_EQ(natures->hauteur, 2700);
}

} // namespace
