/*
 * Drives the in-place editor of the mask heights without a window, through the calls that keys,
 * characters and clicks would make. The first test replays action lists, each on its own grid and
 * its own scripted messages, then compares the stored height, the current cell, the editor's
 * visibility and the refusals. The second follows a single editor through successive openings, so
 * each step starts from the state the previous one left. Together they pin the rule that a refused
 * height leaves both cell and row unchanged, while an accepted one is stored before the row moves.
 */
#include "core/grille.h"
#include "core/messages.h"
#include "sunpath/masques_lointains.h"
#include "sunpath/saisie_masques.h"

#include <QList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Action = std::function<void(SaisieMasques&)>;

// Appends to what the editor already holds, so the editor must have been opened by an earlier
// action: after Caractère(u'9'), Tape("5") leaves "95". The text is captured by value because the
// lambda runs long after this call has returned.
Action Tape(const QString& texte)
{
    return [texte](SaisieMasques& s) { s.fixeTexte(s.texte() + texte); };
}
// Only for keys the editor handles itself: the action also checks that toucheÉditeur returns true,
// whether the height is then accepted or refused.
Action Touche(CodeTouche t)
{
    return [t](SaisieMasques& s) { EXPECT_TRUE(s.toucheÉditeur(t)); };
}
// Goes through the grid, not the open editor: the character opens the editor and becomes its whole
// text, which is why further characters use Tape.
Action Caractère(char16_t c)
{
    return [c](SaisieMasques& s) { s.caractèreSurGrille(int(c)); };
}
Action DoubleClic()
{
    return [](SaisieMasques& s) { s.doubleClic(); };
}
Action Efface()
{
    return [](SaisieMasques& s) { s.fixeTexte(QString()); };
}

struct Cas {
    const char* quoi;
    int ligne;    // cellule courante au départ
    int colonne;
    QList<Action> actions;
    // The heights are read in column 1, even when the case starts in column 0.
    QList<std::pair<int, QString>> cellules; // ligne, texte attendu de la hauteur
    int ligneFinale;
    int refus = 0; // refus de la règle commune des saisies, qui nomment le champ et sa plage
    bool éditeurOuvert = false;
};

} // namespace

TEST(SaisieMasques, EditionEnPlace)
{
    // The bounds are inclusive: 90 is stored and the row goes from 10 to 11, while 90.5 is refused
    // and the row stays at 10. A refusal also closes the editor, so the case with two refusals
    // reopens it with 'x' before the second Entrée.
    const QList<Cas> cas = {
        {"95 puis Entrée sur 15 : refusé, la cellule garde 15 et la ligne reste", 5, 1,
         {Caractère(u'9'), Tape("5"), Touche(CodeTouche::Entrée)}, {{5, "15"}, {6, "0"}}, 5, 1},
        {"90 accepté", 10, 1, {Caractère(u'9'), Tape("0"), Touche(CodeTouche::Entrée)}, {{10, "90"}}, 11, 0},
        {"90.5 puis Bas : refusé, la ligne reste", 10, 1, {Caractère(u'9'), Tape("0.5"), Touche(CodeTouche::Bas)},
         {{10, "0"}, {11, "0"}}, 10, 1},
        {"45,5 gardé avec le point", 10, 1, {Caractère(u'4'), Tape("5,5"), Touche(CodeTouche::Entrée)},
         {{10, "45.5"}}, 11, 0},
        {"une hauteur négative, puis un texte sans nombre : refusés, la cellule reste et la ligne aussi", 10, 1,
         {Caractère(u'-'), Tape("4"), Touche(CodeTouche::Entrée), Caractère(u'x'), Touche(CodeTouche::Entrée)},
         {{10, "0"}, {11, "0"}}, 10, 2},
        {"rien : refusé, la cellule garde 15", 5, 1, {DoubleClic(), Efface(), Touche(CodeTouche::Entrée)},
         {{5, "15"}}, 5, 1},
        {"Haut sur une hauteur refusée ne monte pas", 20, 1, {Caractère(u'-'), Tape("3"), Touche(CodeTouche::Haut)},
         {{20, "0"}}, 20, 1},
        {"un caractère sur la colonne des libellés édite la hauteur de la ligne", 10, 0,
         {Caractère(u'7'), Touche(CodeTouche::Entrée)}, {{10, "7"}}, 11, 0},
        {"double clic : le texte existant, puis la suite tapée après lui", 5, 1,
         {DoubleClic(), Tape(".5"), Touche(CodeTouche::Entrée)}, {{5, "15.5"}}, 6, 0},
        {"double clic sur 15, 0 ajouté : 150 refusé, la cellule garde 15", 5, 1,
         {DoubleClic(), Tape("0"), Touche(CodeTouche::Entrée)}, {{5, "15"}}, 5, 1},
        {"un chiffre tapé remplace le texte", 5, 1, {Caractère(u'8'), Touche(CodeTouche::Entrée)}, {{5, "8"}}, 6, 0},
        {"Échap laisse la cellule", 5, 1, {Caractère(u'8'), Touche(CodeTouche::Échap)}, {{5, "15"}}, 5, 0},
        {"Entrée sur la ligne 72 valide et y reste", 72, 1, {Caractère(u'3'), Touche(CodeTouche::Entrée)},
         {{72, "3"}}, 72, 0},
        {"Haut sur la ligne 1 valide et y reste", 1, 1, {Caractère(u'3'), Touche(CodeTouche::Haut)}, {{1, "3"}},
         1, 0},
        {"Haut valide puis monte", 20, 1, {Caractère(u'3'), Touche(CodeTouche::Haut)}, {{20, "3"}}, 19, 0},
        {"Gauche et Droite valident sans quitter la colonne", 20, 1,
         {Caractère(u'3'), Touche(CodeTouche::Gauche), Caractère(u'4'), Touche(CodeTouche::Droite)},
         {{20, "4"}}, 20, 0},
        {"Bas sur la ligne 72 valide et y reste", 72, 1, {Caractère(u'2'), Touche(CodeTouche::Bas)}, {{72, "2"}},
         72, 0},
        {"un caractère tapé laisse l'éditeur ouvert", 30, 1, {Caractère(u'6')}, {{30, "0"}}, 30, 0, true},
    };
    for (const Cas& c : cas) {
        Grille g(73, 2, 1, 1);
        MasquesLointains::RemplitParDéfaut(g, {});
        // A value other than the default 0, so that a cell kept after a refusal can be told from
        // one reset to its default.
        g.fixeTexte(5, 1, QStringLiteral("15"));
        g.fixeCellule(c.ligne, c.colonne);
        MessagesScriptés messages;
        SaisieMasques saisie(g, messages);
        for (const Action& a : c.actions)
            a(saisie);
        for (const auto& [ligne, texte] : c.cellules)
            EXPECT_EQ(g.texte(ligne, 1), texte) << c.quoi << " ligne " << ligne;
        EXPECT_EQ(g.ligneCourante(), c.ligneFinale) << c.quoi;
        // Holds for the case that starts on the label column too: editing moves the current cell
        // to column 1.
        EXPECT_EQ(g.colonneCourante(), 1) << c.quoi;
        EXPECT_EQ(saisie.visible(), c.éditeurOuvert) << c.quoi;
        // Chaque refus, au-dessus de 90° comme au-dessous de 0, nomme le champ et dit sa
        // plage.
        for (const MessageMontré& m : messages.montrés()) {
            EXPECT_EQ(m.titre, QStringLiteral("Vestrane"));
            EXPECT_TRUE(m.texte.startsWith(QStringLiteral("« Hauteur du masque (en °) » : ")))
                << m.texte.toStdString();
            EXPECT_TRUE(m.texte.endsWith(QStringLiteral("Le champ accepte une hauteur de masque de 0 à 90 ° ; la "
                                                        "virgule ou le point marque les décimales.")))
                << m.texte.toStdString();
            EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        }
        // The loop above checks nothing when no message was shown; this count is what catches a
        // missing or an extra refusal.
        EXPECT_EQ(messages.montrés().size(), c.refus) << c.quoi;
    }
}

TEST(SaisieMasques, OuvertureDeLEditeur)
{
    Grille g(73, 2, 1, 1);
    MasquesLointains::RemplitParDéfaut(g, {});
    g.fixeTexte(3, 1, QStringLiteral("25"));
    g.fixeCellule(3, 1);
    MessagesScriptés messages;
    SaisieMasques saisie(g, messages);

    // Codes 0 à 32 : le texte de la cellule, curseur à la fin.
    for (int code : {8, 13, 32}) {
        // These codes open the editor without being inserted. Closing it at the end of each turn
        // makes the next code act on a closed editor again.
        saisie.caractèreSurGrille(code);
        EXPECT_TRUE(saisie.visible());
        EXPECT_EQ(saisie.texte(), QStringLiteral("25")) << code;
        EXPECT_EQ(saisie.curseur(), 2) << code;
        saisie.abandonne();
    }
    // Un caractère imprimable : lui seul, curseur après lui.
    saisie.caractèreSurGrille(u'é');
    EXPECT_EQ(saisie.texte(), QStringLiteral("é"));
    EXPECT_EQ(saisie.curseur(), 1);
    // Un clic ne l'ouvre pas et ne valide rien.
    saisie.abandonne();
    // Starts from the label column so that the click has a visible effect: it brings the current
    // column back to 1.
    g.fixeColonneCourante(0);
    saisie.clic();
    EXPECT_FALSE(saisie.visible());
    EXPECT_EQ(g.colonneCourante(), 1);
    // Valider l'éditeur fermé ne touche à rien.
    saisie.valide();
    EXPECT_EQ(g.texte(3, 1), QStringLiteral("25"));
    // Une autre touche est de la saisie ordinaire.
    saisie.caractèreSurGrille(u'1');
    // A false return means the editor did not consume the key; it stays open with no refusal
    // shown.
    EXPECT_FALSE(saisie.toucheÉditeur(CodeTouche::A));
    EXPECT_TRUE(saisie.visible());
    EXPECT_TRUE(messages.montrés().isEmpty());
}
