// La fenêtre des déperditions sans ses contrôles : vie de la fenêtre, édition en place,
// choix de la liste, touches, molette, largeur.

#include "core/messages.h"
#include "core/enregistrements.h"
#include "heatloss/evaluation_feuille.h"
#include "heatloss/fenetre_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/plan_pertes.h"

#include <gtest/gtest.h>

namespace essai_fenetre_deperditions {

using namespace PlanPertes;
using namespace DispositionPertes;

namespace {

// Order matters here: `Étude` and the members above `f` are constructed first, because the window
// receives references to them and callbacks that write to `appels`. Those callbacks capture
// `this`, so a copied bench would still report to the original.
struct Banc : Étude {
    ValeursPièce v = valeurs();
    MessagesScriptés messages;
    QStringList appels; // services appelés, dans l'ordre
    FenêtreDéperditions f;

    Banc()
        : f(plan, déperditions, paramétrage, v, messages, services())
    {
        // Record 4, the Séjour, is selected before loading, so the window starts on a room of the
        // plan. Tests of a hand-filled sheet undo this with `sansPièce`.
        plan.ObjetSélectionné = 4;
        plan.copieCourant(4);
        f.chargement();
    }
    ServicesDéperditions services()
    {
        ServicesDéperditions s;
        s.écritDernierSite = [this] { appels << "ini"; };
        // The same two entries are returned for each row asked, so "Normandie" is at position 1
        // for region, département and commune alike.
        s.listeSite = [this](int ligne, QStringList& e) {
            appels << QStringLiteral("liste %1").arg(ligne);
            e = {"Bretagne", "Normandie"};
            return true;
        };
        s.choixSite = [this](const QString& c) { appels << "site " + c; };
        // Besides logging the text, this moves the current row to the outside temperature; the
        // altitude test depends on that move.
        s.valideAltitude = [this](const QString& t) {
            appels << "altitude " + t;
            feuille().fixeLigneCourante(LigneTempératureExt);
            return true;
        };
        return s;
    }
    Grille& feuille() { return déperditions.FeuilleDéperditions(); }
    // La feuille ne montre aucune pièce du plan : chacune de ses lignes se remplit à la main.
    void sansPièce() { plan.ObjetSélectionné = 0; }
    // Le champ `champ` de l'enregistrement du Séjour.
    QString champSéjour(int champ) const { return Champ(plan.ObjetPièce[4], champ).value_or(QString()); }
    // Un clic dans la feuille sur la cellule (l, c).
    void clic(int l, int c)
    {
        // The old row has to be read before the current cell moves, because the leave handler is
        // told which row is being left. The handlers then run as leave, change, click.
        const int avant = feuille().ligneCourante();
        feuille().fixeCellule(l, c);
        f.quitteCellule(0, avant);
        f.changementCellule(0);
        f.clicCellule(0);
    }
    // La feuille d'un recalcul, puis le choix `position` dans la liste ouverte sur (l, c).
    void choisit(int l, int c, int position)
    {
        // A click may only place the box; `clicBoîte` then opens the list, and the choice is
        // applied to it. Where no list can open, the last call must do nothing.
        clic(l, c);
        f.clicBoîte();
        f.choixListe(position);
    }
    // Feuille remplie par ses propres listes, sans pièce du plan : une ligne de paroi codée
    // en 17, l'en-tête de la ventilation en 18, la ligne de ventilation codée en 19, le total
    // en 20 (21 lignes).
    void feuilleCodée()
    {
        // Without this the sheet would show the room's own rows, which do not take hand-made
        // choices.
        sansPièce();
        EnteteParois(déperditions);
        Grille& g = feuille();
        // 21 rows put the total in row 20, right after the coded ventilation row.
        g.fixeLignes(21);
        // The code in column 9 tells what kind of row this is, and so which list it opens.
        g.fixeTexte(17, 9, CodesPertes::ParoiVide);
        for (int c = 0; c <= 4; ++c)
            g.fixeTexte(18, c, QStringLiteral("Ventilation"));
        g.fixeTexte(19, 9, CodesPertes::VentilationSimple);
    }
};

} // namespace

TEST(FenêtreDéperditions, ChargementActivationFermeture)
{
    Banc w;
    EXPECT_EQ(w.f.onglet(), 0);
    // Loading leaves the cursor on the inside temperature, column 5, without opening the box.
    EXPECT_EQ(w.feuille().ligneCourante(), LigneTempératureLocal);
    EXPECT_EQ(w.feuille().colonneCourante(), 5);
    EXPECT_FALSE(w.f.boîte().visible);

    // Deliberately longer than needed: activation has to drop surplus rows before it writes those
    // of the room.
    w.feuille().fixeLignes(40);
    // Given with a comma, the area comes out in the sheet with a point.
    w.v.surface = QStringLiteral("20,00");
    w.f.activation();
    // A room fills column 9 as well, while hand-filled values stop at column 8.
    for (int c = 5; c <= 9; ++c) {
        EXPECT_EQ(w.feuille().texte(LigneSurface, c), QStringLiteral("20.00"));
        EXPECT_EQ(w.feuille().texte(LigneVolume, c), QStringLiteral("39.33"));
        EXPECT_EQ(w.feuille().texte(LigneTempératureLocal, c), QStringLiteral("20"));
    }
    EXPECT_EQ(w.feuille().texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
    // 703 for the walls, 35 for thermal bridges and 477 for ventilation make 1215.
    EXPECT_EQ(w.v.pertes, QStringLiteral("1\u00A0215"));
    EXPECT_EQ(w.feuille().lignes(), 30)
        << "remise à 23 lignes, puis les lignes du Séjour (celle de son côté gauche, sans mur, comprise)";

    // Pendant un remplissage, pas de recalcul.
    Banc r;
    // With this flag raised, activation must leave the first loss row blank, as loading left it.
    r.plan.drapeaux.RemplissageEnCours = 1;
    r.f.activation();
    EXPECT_EQ(r.feuille().texte(PremièreLignePerte, 0), QStringLiteral(" "));

    w.f.fermeture();
    // Closing saves the last site once; loading and activation have called no service before it.
    EXPECT_EQ(w.appels, QStringList({"ini"}));
}

TEST(FenêtreDéperditions, ChoixDeLaListe)
{
    const QStringList perméabilités = {"Perméabilité à l'air : Médiocre", "Perméabilité à l'air : Moyenne",
                                       "Perméabilité à l'air : Bonne", "Perméabilité à l'air : Très bonne"};
    {
        SCOPED_TRACE("la liste de la perméabilité, celle des pièces, s'ouvre d'un clic sur l'entrée de la pièce, "
                     "choisie par le programme : sans effet");
        Banc w;
        // On a room's row the click opens the list directly, with no box in between.
        w.clic(LigneÉtanchéité, 5);
        EXPECT_TRUE(w.f.liste().visible);
        EXPECT_FALSE(w.f.boîte().visible) << "la perméabilité d'une pièce se choisit, elle ne se tape pas";
        // La liste se lit par les mots des entrées, à la suite du libellé de la ligne.
        EXPECT_EQ(w.f.liste().entrées, (QStringList{"Médiocre", "Moyenne", "Bonne", "Très bonne"}));
        EXPECT_EQ(w.f.liste().entrées.size(), perméabilités.size());
        // The list opens on "Moyenne", position 1, which is also what field 15 of the room's
        // record holds.
        EXPECT_EQ(w.f.liste().choix, 1);
        // The flag raised while the program sets the choice must be back to 0, or later user
        // events would be ignored.
        EXPECT_EQ(w.plan.drapeaux.IgnoreEvénement, 0);
        EXPECT_EQ(w.feuille().texte(LigneÉtanchéité, 5), QStringLiteral("Moyenne"));
        EXPECT_EQ(w.champSéjour(15), QStringLiteral("1"));
    }
    {
        // Perméabilité bonne : air parasite 0.18 × 19.06 + 0.06 × 10 + 0.06 × 20 + 0.06 × 20
        // + 0.24 × 5.44 = 7.74, plus 30 m³/h : 37.74 ; 0.34 × 27 × 37.74 = 346.4 → 346 au
        // lieu de 477 ; total 703 + 35 + 346 = 1 084.
        SCOPED_TRACE("perméabilité d'une pièce : la pièce la garde, recalculée");
        Banc w;
        w.f.activation();
        ASSERT_EQ(w.v.pertes, QStringLiteral("1\u00A0215"));
        // Position 2 is "Bonne". The choice must reach the sheet, the record, the shown values and
        // the stored text, or the next recalculation would bring the old level back.
        w.choisit(LigneÉtanchéité, 5, 2);
        for (int c = 5; c <= 9; ++c)
            EXPECT_EQ(w.feuille().texte(LigneÉtanchéité, c), QStringLiteral("Bonne"));
        // The record keeps the position in the list, while the shown values and the room's data
        // keep the full label.
        EXPECT_EQ(w.champSéjour(15), QStringLiteral("2"));
        EXPECT_EQ(w.v.perméabilité, QStringLiteral("Perméabilité à l'air : Bonne"));
        EXPECT_EQ(w.v.débitAir, QStringLiteral("37.74"));
        EXPECT_EQ(w.v.pertes, QStringLiteral("1\u00A0084"));
        EXPECT_EQ(Partie(w.plan.ObjetPièceDonnées[4], 2).value_or(QString()),
                  QStringLiteral("Perméabilité à l'air : Bonne"));
        EXPECT_EQ(w.feuille().ligneCourante(), LigneÉtanchéité);
        EXPECT_FALSE(w.f.boîte().visible);
        EXPECT_FALSE(w.f.liste().visible);
    }
    {
        SCOPED_TRACE("étanchéité d'une feuille sans pièce : colonnes 5 à 8, puis la boîte sur la ligne 9");
        Banc w;
        // With no room selected the choice stays in the sheet: the Séjour's record still holds "1"
        // at the end of this block.
        w.sansPièce();
        w.choisit(LigneÉtanchéité, 5, 2);
        for (int c = 5; c <= 8; ++c)
            EXPECT_EQ(w.feuille().texte(LigneÉtanchéité, c), QStringLiteral("Bonne"));
        // After the choice, the cursor moves on to the next entry row with the box ready for
        // typing.
        EXPECT_EQ(w.feuille().ligneCourante(), LigneLongueur);
        EXPECT_TRUE(w.f.boîte().visible);
        EXPECT_FALSE(w.f.liste().visible);
        EXPECT_EQ(w.champSéjour(15), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("sur l'onglet du recueil : rien");
        Banc w;
        w.clic(LigneÉtanchéité, 5);
        w.f.clicBoîte();
        // The list was opened on the first tab; once the other tab is shown, a late choice must
        // not write to the hidden sheet.
        w.f.changeOnglet(1);
        w.f.choixListe(3);
        EXPECT_EQ(w.feuille().texte(LigneÉtanchéité, 5), QStringLiteral("Moyenne"));
        EXPECT_EQ(w.champSéjour(15), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("une ligne du recalcul d'une pièce : aucune liste, son aide dit où elle se change");
        Banc w;
        w.f.activation();
        const Grille avant = w.feuille();
        // No list opens here, yet a choice is still sent, to check that it lands on neither this
        // row nor the site rows.
        w.choisit(PremièreLignePerte, 0, 1);
        EXPECT_FALSE(w.f.liste().visible);
        EXPECT_FALSE(w.f.boîte().visible);
        EXPECT_TRUE(w.f.aide().contains(QStringLiteral("sans saisie"))) << w.f.aide().toStdString();
        EXPECT_TRUE(w.f.aide().contains(QStringLiteral("sur le plan"))) << w.f.aide().toStdString();
        EXPECT_EQ(w.feuille().texte(LigneTempératureExt, 5), QStringLiteral("-7"));
        EXPECT_EQ(w.feuille().texte(PremièreLignePerte, 0), avant.texte(PremièreLignePerte, 0));
        EXPECT_EQ(w.appels, QStringList());
    }
    {
        SCOPED_TRACE("ligne du site : le choix va au site ; une ligne 3 sans région ouvre la ligne 2");
        Banc w;
        // A département depends on its region. With the region blank, the click is sent up to row
        // 2, and the service is asked for that list alone.
        w.clic(LigneDépartement, 6);
        EXPECT_EQ(w.feuille().ligneCourante(), LigneRégion);
        EXPECT_TRUE(w.f.liste().visible);
        w.f.choixListe(1);
        EXPECT_EQ(w.appels, QStringList({"liste 2", "site Normandie"}));
    }
}

// Chaque liste s'ouvre sur la valeur que sa ligne tient (la première entrée sans elle), et
// ce choix fait par le programme ne compte pas.
TEST(FenêtreDéperditions, ListeOuverteSurLaValeurDeSaLigne)
{
    // La troisième entrée de la liste de la ventilation, au taux de récupération du banc.
    const QString mode = ModesVentilationFeuille(PourcentageRécupération(Banc().paramétrage)).at(2);
    // For site rows, `valeurs` fills downwards from the region, so the commune case sets all three
    // rows; a missing region would redirect the click. For the other rows its single text is the
    // row's label.
    const struct {
        const char* nom;
        int ligne;
        QStringList valeurs; // écrites dans les colonnes 0 à 8 des lignes du site, ou 0 à 4 d'une ligne de perte
        int choix;
    } cas[] = {
        {"région vide : la première", LigneRégion, {"  "}, 0},
        {"région", LigneRégion, {"Normandie"}, 1},
        {"département", LigneDépartement, {"Bretagne", "Normandie"}, 1},
        {"commune", LigneCommune, {"Bretagne", "Bretagne", "Normandie"}, 1},
        {"ventilation", 19, {mode}, 2},
        {"paroi", 17, {"Mur brique"}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc w;
        w.feuilleCodée();
        // Site rows keep their value in columns 5 to 8 and open their list on the click. Loss rows
        // keep their label in columns 0 to 4 and need the extra click on the box.
        const bool site = c.ligne <= LigneCommune;
        for (int i = 0; i < c.valeurs.size(); ++i)
            for (int col = site ? 5 : 0; col <= (site ? 8 : 4); ++col)
                w.feuille().fixeTexte(site ? LigneRégion + i : c.ligne, col, c.valeurs.at(i));
        w.clic(c.ligne, site ? 5 : 0);
        if (!site)
            w.f.clicBoîte();
        ASSERT_TRUE(w.f.liste().visible);
        EXPECT_EQ(w.f.liste().choix, c.choix);
        EXPECT_EQ(w.plan.drapeaux.IgnoreEvénement, 0);
        // Preselecting "Normandie" in the list must not be reported to the site service as a
        // user's choice.
        EXPECT_FALSE(w.appels.contains(QStringLiteral("site Normandie")));
    }
}

// Le choix va à la ligne pour laquelle la liste est ouverte, même quand la cellule courante
// a bougé depuis ; quittée sans choix, la liste se cache et rien ne change.
TEST(FenêtreDéperditions, ChoixÀLaLigneDeLaListe)
{
    {
        Banc w;
        w.clic(LigneRégion, 5);
        ASSERT_TRUE(w.f.liste().visible);
        // The cell is moved without the leave and click handlers, so the list stays open for the
        // region row while the cursor is elsewhere.
        w.feuille().fixeCellule(LigneTempératureExt, 5);
        w.f.choixListe(1);
        EXPECT_EQ(w.appels, QStringList({"liste 2", "site Normandie"}));
        EXPECT_EQ(w.feuille().ligneCourante(), LigneRégion);
    }
    {
        Banc w;
        w.clic(LigneRégion, 5);
        // Kept to show that the site rows hold the same text after the list is dismissed.
        const Grille avant = w.feuille();
        w.f.échappeListe();
        EXPECT_FALSE(w.f.liste().visible);
        EXPECT_EQ(w.appels, QStringList({"liste 2"}));
        for (int l = LigneRégion; l <= LigneTempératureExt; ++l)
            EXPECT_EQ(w.feuille().texte(l, 5), avant.texte(l, 5));
    }
}

TEST(FenêtreDéperditions, ChoixDeVentilationEtDeParoi)
{
    {
        SCOPED_TRACE("débit saisi : cellules de saisie, boîte sur la colonne 6, pas de calcul");
        Banc w;
        w.feuilleCodée();
        // An airflow already present must survive the switch to manual entry.
        w.feuille().fixeTexte(19, 5, "12");
        w.choisit(19, 0, 0);
        EXPECT_EQ(w.feuille().texte(19, 0), QStringLiteral("Saisie manuelle du débit"));
        // The background colour marks the cell as open to typing; other modes give it the
        // calculated colour.
        EXPECT_EQ(w.feuille().format(19, 5).couleurFond, CouleursFeuille::Saisie);
        EXPECT_EQ(w.feuille().texte(19, 5), QStringLiteral("12"));
        EXPECT_EQ(w.feuille().colonneCourante(), 6);
        EXPECT_TRUE(w.f.boîte().visible);
        EXPECT_EQ(w.feuille().texte(20, 7), QStringLiteral("   ")) << "pas d'évaluation";
    }
    // Position 2 takes half the volume per hour: 45.6 / 2 = 22.80. A volume of 0 yields two blanks
    // rather than "0.00".
    for (const auto& [volume, attendu] : {std::pair{"45.6", "22.80"}, std::pair{"0", "  "}}) {
        SCOPED_TRACE("demi-volume");
        Banc w;
        w.feuilleCodée();
        for (int c = 5; c <= 8; ++c)
            w.feuille().fixeTexte(LigneVolume, c, volume);
        w.choisit(19, 0, 2);
        EXPECT_EQ(w.feuille().texte(19, 5), QString(attendu));
        EXPECT_EQ(w.feuille().texte(19, 6), QString(attendu));
    }
    {
        SCOPED_TRACE("un volume par heure : la boîte deux lignes plus haut, colonne 6");
        Banc w;
        w.feuilleCodée();
        for (int c = 5; c <= 8; ++c)
            w.feuille().fixeTexte(LigneVolume, c, "39.33");
        // Position 1 takes one volume per hour, so the airflow equals the volume, 39.33, and the
        // cell becomes a calculated one. The cursor goes from row 19 to row 17, where an area can
        // be typed.
        w.choisit(19, 0, 1);
        EXPECT_EQ(w.feuille().texte(19, 5), QStringLiteral("39.33"));
        EXPECT_EQ(w.feuille().format(19, 5).couleurFond, CouleursFeuille::SansSaisie);
        EXPECT_EQ(w.feuille().ligneCourante(), 17);
        EXPECT_EQ(w.feuille().colonneCourante(), 6);
    }
    {
        SCOPED_TRACE("paroi juste au-dessus de la ventilation : une ligne vide insérée");
        Banc w;
        w.feuilleCodée();
        // Row 17 touches the ventilation header in row 18. Filling it inserts an empty coded wall
        // row between them, so there is still a row for the next wall; the header moves to 19 and
        // the sheet grows from 21 to 22 rows.
        w.choisit(17, 0, 1);
        EXPECT_EQ(w.feuille().texte(17, 0), QStringLiteral("Mur brique"));
        EXPECT_EQ(w.feuille().texte(17, 9), QStringLiteral("Paroi-0.45-1.00"));
        EXPECT_EQ(w.feuille().lignes(), 22);
        EXPECT_EQ(w.feuille().texte(18, 9), CodesPertes::ParoiVide);
        EXPECT_EQ(w.feuille().format(18, 5).couleurFond, CouleursFeuille::Saisie);
        EXPECT_EQ(w.feuille().format(18, 7).couleurFond, CouleursFeuille::SansSaisie);
        EXPECT_EQ(w.feuille().texte(19, 1), QStringLiteral("Ventilation"));
        EXPECT_EQ(w.feuille().ligneCourante(), 17);
        EXPECT_EQ(w.feuille().colonneCourante(), 6);
        // Une ligne qui n'est pas juste au-dessus de la ventilation : rien n'est inséré.
        w.choisit(17, 0, 0);
        // Row 18 is now a wall row, so choosing again in row 17 replaces the code, 0.45 by 0.36,
        // without adding a row.
        EXPECT_EQ(w.feuille().lignes(), 22);
        EXPECT_EQ(w.feuille().texte(17, 9), QStringLiteral("Paroi-0.36-1.00"));
    }
    {
        SCOPED_TRACE("recueil vide : le message, pas de liste");
        Banc w;
        w.feuilleCodée();
        // The wall list is read from this collection, so emptying it leaves nothing to offer; the
        // user is told instead of seeing an empty list.
        w.déperditions.RecueilParois().videTextes();
        w.clic(17, 0);
        w.f.clicBoîte();
        EXPECT_FALSE(w.f.liste().visible);
        ASSERT_EQ(w.messages.montrés().size(), 1);
        EXPECT_EQ(w.messages.montrés()[0].texte, QStringLiteral("La feuille 'Recueil de données' est vide."));
        EXPECT_EQ(w.messages.montrés()[0].titre, QStringLiteral("Vestrane"));
    }
}

TEST(FenêtreDéperditions, TouchesDeLaBoîte)
{
    {
        SCOPED_TRACE("Entrée sur l'altitude : validée par le site, la ligne 6 devient courante");
        Banc w;
        w.clic(LigneAltitude, 5);
        w.f.fixeTexteBoîte("350");
        // Enter hands the typed text to the altitude service, and the window follows the row that
        // service makes current.
        w.f.toucheBoîte(CodeTouche::Entrée);
        EXPECT_EQ(w.appels, QStringList({"altitude 350"}));
        EXPECT_EQ(w.feuille().ligneCourante(), LigneTempératureExt);
        EXPECT_FALSE(w.f.boîte().visible);
        // The box is hidden but already holds the text of the new row, the outside temperature.
        EXPECT_EQ(w.f.boîte().texte, QStringLiteral("-7"));
    }
    {
        // À 22 °C, Ti − Te = 29 : fenêtres 1.40 × 29 × 3.24 = 131.5 → 132 ; mur 0.36 × 29 ×
        // 1.76 = 18.4 → 18 ; porte-fenêtre 1.60 × 29 × 0.8 × 2.2 = 81.7 → 82 ; brique 0.45 ×
        // 29 × 0.8 × 5.3 = 55.3 → 55 ; cloison 1.5 × 29 × 0.2 × 10 = 87 ; mur du bas 0.36 ×
        // 29 × 12 = 125.3 → 125 ; plancher 0.3 × 29 × 0.8 × 20 = 139.2 → 139 ; plafond 0.2 ×
        // 29 × 20 = 116 ; somme 754, ponts 5 % : 37.7 → 38 ; ventilation 0.34 × 29 × 51.92 =
        // 511.9 → 512 ; total 754 + 38 + 512 = 1 304.
        SCOPED_TRACE("Bas sur la température d'une pièce : la pièce la garde, recalculée, ligne 6");
        Banc w;
        // The first activation fills the sheet at 20 °C, so the new total of 1304 shows a real
        // recalculation from 1215.
        w.f.activation();
        w.clic(LigneTempératureLocal, 5);
        ASSERT_TRUE(w.f.boîte().visible);
        w.f.fixeTexteBoîte("22");
        w.f.toucheBoîte(CodeTouche::Bas);
        for (int c = 5; c <= 9; ++c)
            EXPECT_EQ(w.feuille().texte(LigneTempératureLocal, c), QStringLiteral("22"));
        // Field 5 of the record is the room's temperature; it must change with the sheet.
        EXPECT_EQ(w.champSéjour(5), QStringLiteral("22"));
        EXPECT_EQ(w.v.température, QStringLiteral("22"));
        EXPECT_EQ(w.v.pertes, QStringLiteral("1\u00A0304"));
        EXPECT_EQ(w.feuille().texte(PremièreLignePerte, 7), QStringLiteral("132"));
        EXPECT_EQ(w.feuille().texte(LigneTitre, 0), QStringLiteral("Séjour, estimation des pertes de chaleur."));
        EXPECT_EQ(w.feuille().ligneCourante(), LigneTempératureExt);
        // Refusée, hors de 0 à 30 °C : rien ne change, un message le dit.
        w.messages.vide();
        w.clic(LigneTempératureLocal, 5);
        w.f.fixeTexteBoîte("45");
        w.f.toucheBoîte(CodeTouche::Entrée);
        EXPECT_EQ(w.messages.montrés().size(), 1);
        EXPECT_EQ(w.champSéjour(5), QStringLiteral("22"));
        EXPECT_EQ(w.v.pertes, QStringLiteral("1\u00A0304"));
    }
    {
        SCOPED_TRACE("surface et volume d'une pièce : aucune boîte, rien de pris, l'aide dit où ils se changent");
        Banc w;
        w.f.activation();
        // Both ways in are tried, a key typed on the sheet and a text put straight into the hidden
        // box then validated. Neither may change the area or the volume, which come from the
        // room's drawing.
        for (int ligne : {LigneSurface, LigneVolume}) {
            w.clic(ligne, 5);
            EXPECT_FALSE(w.f.boîte().visible);
            w.f.frappeFeuille("1");
            EXPECT_FALSE(w.f.boîte().visible);
            w.f.fixeTexteBoîte("100");
            w.f.toucheBoîte(CodeTouche::Entrée);
            EXPECT_TRUE(w.f.aide().contains(QStringLiteral("ne se tape pas ici"))) << w.f.aide().toStdString();
            EXPECT_TRUE(w.f.aide().contains(QStringLiteral("dessin de la pièce"))) << w.f.aide().toStdString();
        }
        EXPECT_EQ(w.feuille().texte(LigneSurface, 5), QStringLiteral("20.00"));
        EXPECT_EQ(w.feuille().texte(LigneVolume, 5), QStringLiteral("39.33"));
        EXPECT_EQ(w.v.pertes, QStringLiteral("1\u00A0215"));
    }
    {
        SCOPED_TRACE("Haut : seulement sur la ligne 6, qui passe à la ligne 5");
        Banc w;
        w.clic(LigneTempératureLocal, 5);
        // Up has no effect on this row, unlike the outside temperature row below, where it
        // validates the text and moves up one row.
        w.f.toucheBoîte(CodeTouche::Haut);
        EXPECT_EQ(w.feuille().ligneCourante(), LigneTempératureLocal);
        w.clic(LigneTempératureExt, 5);
        // Validation turns the comma into a point before the cell is written.
        w.f.fixeTexteBoîte("-5,5");
        w.f.toucheBoîte(CodeTouche::Haut);
        EXPECT_EQ(w.feuille().texte(LigneTempératureExt, 5), QStringLiteral("-5.5"));
        EXPECT_EQ(w.feuille().ligneCourante(), LigneAltitude);
    }
    {
        SCOPED_TRACE("Échap : boîte cachée, rien d'écrit");
        Banc w;
        w.clic(LigneTempératureLocal, 5);
        w.f.fixeTexteBoîte("19");
        w.f.toucheBoîte(CodeTouche::Échap);
        EXPECT_FALSE(w.f.boîte().visible);
        // The cell is still blank because this bench was not activated, and the record keeps its
        // 20.
        EXPECT_EQ(w.feuille().texte(LigneTempératureLocal, 5), QStringLiteral(" "));
        EXPECT_EQ(w.champSéjour(5), QStringLiteral("20"));
    }
    {
        SCOPED_TRACE("Gauche sur un libellé : la colonne 5");
        Banc w;
        // Column 2 belongs to the label; Left goes to column 5, where the value starts.
        w.clic(LigneTempératureLocal, 2);
        w.f.toucheBoîte(CodeTouche::Gauche);
        EXPECT_EQ(w.feuille().colonneCourante(), 5);
    }
}

TEST(FenêtreDéperditions, CellulesDéfilementMoletteLargeur)
{
    Banc w;
    // With a room selected, the airtightness row would open its list instead of the box this test
    // needs.
    w.sansPièce();
    // Quitter une ligne du site ou de l'étanchéité garde la boîte ; une autre la cache.
    w.clic(LigneÉtanchéité, 5);
    EXPECT_TRUE(w.f.boîte().visible);
    // The second argument is the row being left, and it alone decides here whether the box stays.
    // When the box is hidden, its text is emptied too.
    w.f.quitteCellule(0, LigneÉtanchéité);
    EXPECT_TRUE(w.f.boîte().visible);
    w.f.quitteCellule(0, LigneSurface);
    EXPECT_FALSE(w.f.boîte().visible);
    EXPECT_EQ(w.f.boîte().texte, QString());

    // Une cellule de valeur calculée : la boîte se pose sur la suivante à droite.
    w.feuille().format(LigneSurface, 5).couleurFond = CouleursFeuille::SansSaisie;
    w.feuille().format(LigneSurface, 6).couleurFond = CouleursFeuille::SansSaisie;
    w.clic(LigneSurface, 5);
    EXPECT_EQ(w.feuille().colonneCourante(), 7);
    EXPECT_TRUE(w.f.boîte().visible);

    // Le défilement cache les éditeurs, sauf quand le programme fait défiler.
    w.plan.drapeaux.IgnoreEvénement = 1;
    w.f.défilement(0);
    EXPECT_TRUE(w.f.boîte().visible);
    w.plan.drapeaux.IgnoreEvénement = 0;
    w.f.défilement(0);
    EXPECT_FALSE(w.f.boîte().visible);

    // Molette : trois lignes, une près des bouts, rien au-delà.
    struct Cran {
        // Top row before the turn, direction (1 is up), and top row expected after it.
        int haut, signe, attendu;
    };
    // From 5 a turn up gives 2, and from 18 a turn down gives 21: three rows. From 1 or 21 the
    // step is one row, to reach 0 or 22, and at either end the top row stays put.
    for (const Cran& c : {Cran{1, 1, 0}, Cran{0, 1, 0}, Cran{5, 1, 2}, Cran{18, -1, 21}, Cran{21, -1, 22},
                          Cran{22, -1, 22}}) {
        w.feuille().fixeLigneHaut(c.haut);
        w.f.molette(c.signe);
        EXPECT_EQ(w.feuille().ligneHaut(), c.attendu) << c.haut << " " << c.signe;
        // The wheel scrolls through the program, so the flag must be down again after each turn,
        // even one that moves nothing.
        EXPECT_EQ(w.plan.drapeaux.IgnoreEvénement, 0);
    }

    // Largeur : celle des colonnes de la grille montrée.
    EXPECT_EQ(w.f.taille(9270).largeurFenêtre, 12210);
    EXPECT_EQ(w.f.taille(9270).hauteurGrille, 7720);
    w.f.changeOnglet(1);
    // The argument is the same as for the first tab, yet the width changes from 12210 to 9210 +
    // 1000 = 10210: it follows the columns of the grid shown, here 9500 plus 710 around them.
    EXPECT_EQ(w.f.taille(9270).largeurFenêtre, 9500 + 710);
}

} // namespace essai_fenetre_deperditions
