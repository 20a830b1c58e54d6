/*
 * Chooses the French help text for what lies under the pointer in the window of the U-coefficient
 * sheet. ColonneAide and LigneAide turn a position in twips into a column and a row;
 * TexteAideColonne takes such a pair, has texteColonne pick the text from the column, the row's
 * label and sometimes the rows above, then adds the footer on the keys. Result rows are looked at
 * first, because their computed cells would otherwise be described as cells to fill in. Buttons
 * and the help box get fixed texts, chosen by an index or by the library shown. The grid is only
 * read.
 */
#include "walls/aide_feuille_u.h"

#include "core/grille.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_fenetre.h"
#include "walls/feuille_u.h"
#include "walls/libelles_feuille_u.h"

#include <QStringList>

#include <algorithm>

namespace {

// CR LF, part of the returned text itself. lignes puts it between lines, PiedTouchesAide before
// its first line and TexteAideBoîte after its last, so a new text must not add one at an end that
// already has it.
const QString Saut = QStringLiteral("\r\n");
// Nineteen spaces in front of the continuation lines of a text, so that they stand in from the
// line that carries the column number.
const QString Retrait = QString(19, u' ');

// Puts a break between the lines and none after the last: a single line comes back unchanged and
// an empty list gives an empty string. This is why PiedTouchesAide can open with its own break
// without leaving a blank line under a column's text.
QString lignes(const QStringList& l)
{
    return l.join(Saut);
}

// Colonne 7, selon le libellé de la ligne.
QString texteColonne7(const QString& libellé)
{
    // Built on the first call and kept for the later ones. Labels are compared whole, so the
    // constants must match the wording in the sheet to the last space. An entry with an empty
    // QString is deliberate data: it keeps its row from getting the thickness text that ends the
    // function.
    static const QList<std::pair<QString, QString>> table = {
        {Libellé::AirePlancher, QStringLiteral("Colonne 3 : Surface totale du plancher en contact avec le sol, en m².")},
        {Libellé::PérimètrePlancher,
         QStringLiteral("Colonne 3 : Longueur du périmètre, mesuré coté intérieur du bâtiment, en m.")},
        {Libellé::ÉpaisseurMur,
         QStringLiteral("Colonne 3 : Epaisseur totale du mur extérieur périphérique du plancher, en m.")},
        {Libellé::ConductivitéSol,
         QStringLiteral("Colonne 3 : Conductivité du sol au-dessous du plancher, Clic droit pour aide.")},
        {Libellé::Profondeur,
         QStringLiteral("Colonne 3 : Profondeur d'assise du plancher du sous-sol chauffé par rapport au sol "
                        "environnant, en m.")},
        {Libellé::ProfondeurMoyenne,
         QStringLiteral("Colonne 3 : Profondeur moyenne du mur enterré au-dessous du sol, en m. Le coefficient U "
                        "du mur en est calculé automatiquement.")},
        {Libellé::CompositionPlancher, QString()},
        {Libellé::SortieSol, QString()},
        {Libellé::EntréeSol, QString()},
        {Libellé::NatureIsolationHorizontale, QString()},
        {Libellé::NatureIsolationVerticale, QString()},
        {Libellé::LargeurIsolationHorizontale,
         QStringLiteral("Colonne 3 : Largeur de l'isolation périphérique horizontale, en m.")},
        {Libellé::HauteurIsolationVerticale,
         QStringLiteral("Colonne 3 : Hauteur de l'isolation périphérique verticale, en m.")},
    };
    // The first equal label decides, and its text is returned even when it is empty. For
    // Libellé::SortieSol the help is then reduced to the footer on the keys; without its entry,
    // the row would be described as a component with a thickness in metres.
    for (const auto& [l, texte] : table)
        if (l == libellé)
            return texte;
    // An unlisted label, an empty one included, is taken for a component of the wall, whose
    // thickness is typed in this column.
    return QStringLiteral("Colonne 3 : Epaisseur, en mètre, du composant inscrit dans la colonne précédente.");
}

// Colonne 9, selon le libellé de la ligne ; le premier cas qui convient l'emporte.
QString texteColonne9(const QString& libellé)
{
    // Second line shared by the texts on the imposte and on the shutter box, two parts whose
    // coefficient can be worked out as a wall elsewhere on the sheet.
    const QString ligneUp = QStringLiteral(
        "Le calcul du coefficient Up peut être effectué sur cette page, à un emplacement libre, en faisant le choix "
        "du type \" Mur ext \".");
    // This label and the two surfaces of menuiserie and vitrage are matched by their beginning, so
    // the end of the label may vary. The other tests compare the whole label: one extra character
    // there sends the row to the default text at the end.
    if (libellé.startsWith(QStringLiteral("Coefficient des profils de menuiserie ")))
        return lignes({QStringLiteral("Colonne 5 : Saisie du coefficient transmission thermique moyen de la "
                                      "menuiserie. Clic droit pour aide."),
                       QStringLiteral("Ce coefficient doit tenir compte de l'inclinaison de la menuiserie par "
                                      "rapport à l'horizontale, lorsqu'il s'agit d'une menuiserie inclinée.")});
    if (libellé.startsWith(QStringLiteral("Surface de menuiserie")))
        return QStringLiteral("Colonne 5 : Saisie de la surface de la menuiserie. Clic droit pour aide.");
    if (libellé == Libellé::CoefficientVitrage)
        return lignes({QStringLiteral("Colonne 5 : Saisie du coefficient de transmission thermique du vitrage. "
                                      "Clic droit pour aide."),
                       QStringLiteral("Ce coefficient doit tenir compte de l'inclinaison du vitrage par rapport à "
                                      "l'horizontale, lorsqu'il s'agit d'un vitrage incliné.")});
    if (libellé.startsWith(QStringLiteral("Surface de vitrage")))
        return QStringLiteral("Colonne 5 : Saisie de la surface du vitrage. Clic droit pour aide.");
    if (libellé == Libellé::LinéiqueVitrage)
        return QStringLiteral("Colonne 5 : Saisie du coefficient de pont thermique à la jonction entre la menuiserie "
                              "et le vitrage. Clic droit pour aide.");
    if (libellé == Libellé::LiaisonVitrage)
        return QStringLiteral("Colonne 5 : Saisie de la longueur du joint entre la menuiserie et le vitrage.");
    if (libellé == Libellé::CoefficientImposte)
        return lignes(
            {QStringLiteral("Colonne 5 : Saisie du coefficient de transmission thermique de l'imposte."), ligneUp});
    // The space after the colon is part of the comparison. A label in the sheet without it would
    // fail this test and get the text on surface resistances instead.
    if (libellé == QStringLiteral("Surface de l'imposte (m²) : "))
        return QStringLiteral("Colonne 5 : Saisie de la surface de l'imposte.");
    if (libellé == Libellé::LinéiqueImposte)
        return QStringLiteral("Colonne 5 : Saisie du coefficient de pont thermique à la jonction entre la menuiserie "
                              "et l'imposte.");
    if (libellé == Libellé::LiaisonImposte)
        return QStringLiteral("Colonne 5 : Saisie de la longueur du joint entre la menuiserie et l'imposte.");
    if (libellé == Libellé::RésistanceVolets)
        return QStringLiteral("Colonne 5 : Saisie de la résitance thermique supplémentaire due à la fermeture des "
                              "volets. Clic droit pour aide");
    if (libellé == Libellé::CoefficientCoffre)
        return lignes({QStringLiteral("Colonne 5 : Saisie du coefficient de transmission thermique du coffre de "
                                      "volet éventuel."),
                       ligneUp});
    if (libellé == Libellé::SurfaceCoffre)
        return QStringLiteral("Colonne 5 : Saisie de la surface du coffre de volet roulant.");
    // Default for a label that none of the tests matched, an empty one included: outside the parts
    // of a window, this column holds the entry and exit resistances of the wall, filled in from
    // its type. The row must therefore not be refused, even when its label is unknown.
    return lignes({QStringLiteral("Colonne 5 : Résistances thermiques d'entrée et de sortie de la paroi."),
                   Retrait
                       + QStringLiteral("Cette cellule est complétée automatiquement lors de la saisie du type de "
                                        "paroi dans la colonne 1."),
                   Retrait
                       + QStringLiteral("Dans une cellule renseignée, un Clic droit permet d'afficher un tableau de "
                                        "calcul de la valeur. Ce calcul modifie la valeur intrduite automatiquement. "
                                        "il doit être effectué en connaissance de cause.")});
}

// Sur la ligne de résultat d'une fenêtre que le calcul marque « Faux » : les coefficients qui
// lui manquent ; vide ailleurs.
QString texteFenêtreFausse(const Grille& g, int ligne)
{
    // Both conditions are needed: the word « Faux » in the U column, and a label on the same row
    // that starts as a window's, since the explanation speaks of window parts. An empty return
    // tells texteColonne to use the general text of the column.
    if (g.texte(ligne, ColonneU::UJour) != QStringLiteral("Faux")
        || !g.texte(ligne, ColonneU::Composant).startsWith(LibelléBloc::Fenêtre))
        return {};
    // Climbs from the row above to the nearest label that opens a block. With the result on row 30
    // and the opening label on row 22, début goes from 29 down to 22 and stops there. The bound is
    // tested before the cell is read, so the climb does not look into the fixed rows.
    int début = ligne - 1;
    while (début >= FeuilleU::LignesFixes && !EstLibelléDébutBloc(g.texte(début, ColonneU::Composant)))
        --début;
    // If no opening label is met, début ends at LignesFixes - 1 and the first test catches it
    // before the cell is read. The second makes sure that the block found opens with the profiles,
    // as a window does: CoefficientsManquantsFenêtre is given that opening row, not the result
    // row.
    if (début < FeuilleU::LignesFixes || !g.texte(début, ColonneU::Composant).startsWith(LibelléBloc::Profils))
        return {};
    // With nothing reported missing, there is no coefficient to name, so the general text is used
    // rather than a sentence with an empty list.
    QStringList manque = CoefficientsManquantsFenêtre(g, début);
    if (manque.isEmpty())
        return {};
    // The last name is taken off first so that the rest can be joined as a French enumeration: A,
    // B, C gives « A, B et C », A, B gives « A et B », and A alone stays « A ». takeLast needs a
    // list that is not empty, which the return just above ensures.
    const QString dernier = manque.takeLast();
    const QString liste = manque.isEmpty() ? dernier : manque.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier;
    return lignes({QStringLiteral("Colonne 7 : Le coefficient de la fenêtre ne peut pas être calculé (« Faux ») : il "
                                  "manque ")
                       + liste + u'.',
                   Retrait
                       + QStringLiteral("Saisir la valeur manquante dans la colonne 5 de sa ligne, ou supprimer la "
                                        "partie correspondante de la fenêtre.")});
}

// Sur la ligne des résultats d'un bloc, ses colonnes 6 à 10 (ni nom ni U) : ce que la ligne
// montre, calculé ; vide ailleurs. La profondeur d'un mur enterré, qui s'y tape, a son texte
// de colonne 7.
QString texteLigneRésultat(const Grille& g, int colonne, int ligne)
{
    // The row bound is « <= » and not « < »: the first row after the fixed ones is refused too,
    // because the test on the previous label further down would then read a fixed row.
    if (colonne < ColonneU::Composant || colonne > ColonneU::Résistance || ligne <= FeuilleU::LignesFixes)
        return {};
    const QString libellé = g.texte(ligne, ColonneU::Composant);
    // A window carries its results on the row of its own label, whereas the other blocks carry
    // them on the row under their end label. Hence this test on the row itself, made before the
    // look at the row above; the text is the same for the five columns.
    if (libellé.startsWith(LibelléBloc::Fenêtre))
        return lignes({QStringLiteral("Colonnes 2 à 6 : Coefficients de la fenêtre ou de la porte, calculés "
                                      "automatiquement à partir des valeurs saisies dans la colonne 5 :"),
                       Retrait + QStringLiteral("Uw, coefficient de transmission thermique de la menuiserie ; Uwf, "
                                                "le même, volets fermés ; Ujn, moyenne du jour et de la nuit ; Sw1, "
                                                "facteur solaire."),
                       Retrait + QStringLiteral("Uw et Uwf sont repris dans les colonnes 7 et 8.")});
    // The row under an end label is the result row of that block. The row under a window's label
    // is left out, since the window has already shown its results one row higher; what follows it
    // is treated as an ordinary row.
    const QString précédent = g.texte(ligne - 1, ColonneU::Composant);
    if (!EstLibelléFinBloc(précédent) || précédent.startsWith(LibelléBloc::Fenêtre))
        return {};
    // The mean depth of a buried wall is typed on the result row itself. For this one cell the
    // empty return leads texteColonne on to texteColonne7, which has the text for it; the other
    // columns of the row keep the result text.
    if (colonne == ColonneU::Épaisseur && libellé == Libellé::ProfondeurMoyenne)
        return {};
    // The texts number these columns four lower than the sheet does: column 6 is announced as «
    // Colonne 2 » and column 10 as « Colonne 6 ». The range test at the top of the function keeps
    // the number between 2 and 6.
    return lignes({QStringLiteral("Colonne %1 : Ligne des résultats de la paroi, complétée automatiquement lors de "
                                  "la saisie des différents éléments :")
                       .arg(colonne - 4),
                   Retrait + QStringLiteral("le déphasage thermique d'une paroi extérieure dans la colonne 2, la "
                                            "résistance thermique totale dans la colonne 6 et les coefficients U dans "
                                            "les colonnes 7 et 8.")});
}

// Texte d'une colonne sans le pied des touches.
QString texteColonne(const Grille& g, int colonne, int ligne)
{
    // Comes before the choice by column, so that a computed cell is not presented as one to fill
    // in. An empty answer means that the cell is not one of those, and the ordinary choice goes
    // on.
    if (const QString résultat = texteLigneRésultat(g, colonne, ligne); !résultat.isEmpty())
        return résultat;
    // The spaces are removed from a copy, so a cell that holds nothing but spaces counts as having
    // no name and gets the text on adding a wall. The sheet is not changed.
    QString nom = g.texte(ligne, ColonneU::Paroi);
    nom.remove(u' ');
    const bool nomRempli = !nom.isEmpty();
    const QString libellé = g.texte(ligne, ColonneU::Composant);
    switch (colonne) {
    case ColonneU::Paroi:
        if (nomRempli)
            return lignes({QStringLiteral("Colonne 1 : Nom de la paroi. Au lancement de l'étude, le nom peut être "
                                          "modifié pour une désignation plus précise, selon votre souhait. (Ne pas le "
                                          "modifier en cours d'étude)"),
                           Retrait
                               + QStringLiteral("Double Clic gauche dans la cellule lorsqu'elle n'est pas "
                                                "sélectionnée."),
                           Retrait
                               + QStringLiteral("Modification du nom de la paroi puis validation par la touche "
                                                "Entrée du clavier.")});
        return lignes({QStringLiteral("Colonne 1 : Pour ajouter une paroi à la bibliothèque du projet :"),
                       Retrait
                           + QStringLiteral("Clic gauche pour sélectionner une cellule contenant déjà un nom de "
                                            "paroi, puis Clic droit pour sélectionner un type de paroi dans la liste "
                                            "déroulante qui s'affiche."),
                       Retrait
                           + QStringLiteral("Clic droit + Majuscule sur le nom d'une paroi pour la sélectionner, "
                                            "Fond rouge, ou pour la désélectionner, Fond blanc.")});
    // Same split as for the name column: on a named row the text says how to choose the tint, on
    // the others what the tint is used for.
    case ColonneU::Teinte:
        if (nomRempli)
            return lignes({QStringLiteral("Colonne 2 : Clic gauche dans la cellule pour la sélectionner."),
                           Retrait
                               + QStringLiteral("Puis sélection de la teinte extérieure de la paroi dans la liste "
                                                "déroulante qui s'affiche."),
                           Retrait
                               + QStringLiteral("La valeur du coefficient \"S\" est déterminée automatiquement selon "
                                                "la teinte et la composition de la paroi, dans la colonne 5.")});
        return lignes({QStringLiteral("Colonne 2 : Pour préciser la teinte d'une paroi opaque donnant sur "
                                      "l'extérieur."),
                       Retrait
                           + QStringLiteral("Cette information permet de déterminer la valeur \"S\" dans la colonne 5, "
                                            "pour le calcul des apports solaires.")});
    case ColonneU::Code:
        return QStringLiteral("Colonne 3 : Code repère du type de paroi.");
    case ColonneU::Perméabilité:
        return QStringLiteral("Colonne 4 : Coefficient de perméabilité à l'air pour les menuiseries.");
    case ColonneU::FacteurSolaire:
        return QStringLiteral("Colonne 5 : Facteur solaire pour les parois et pour les menuiseries extérieures.");
    case ColonneU::Composant:
        return QStringLiteral("Colonne 2 : Clic gauche pour sélectionner une cellule puis Clic droit pour "
                              "sélectionner un composant dans la fenêtre qui s'affiche.")
            + QStringLiteral(" L'ajout ou la suppression d'une ligne peuvent être nécessaires pour l'édition de "
                             "cette page. Les deux premiers boutons, dans la barre de commandes à gauche de ce "
                             "texte, permettent cela. ");
    // What is typed here changes with the row, for example an area, a perimeter, a depth or a
    // thickness, so the label decides. The surface resistance column below works in the same way
    // with texteColonne9.
    case ColonneU::Épaisseur:
        return texteColonne7(libellé);
    case ColonneU::Conductivité:
        return QStringLiteral("Colonne 4 : Conductivité thermique du composant. Cette cellule est complétée "
                              "automatiquement lors de la saisie du composant.");
    case ColonneU::RésistanceSuperficielle:
        return texteColonne9(libellé);
    case ColonneU::Résistance:
        return QStringLiteral("Colonne 6 : Résistance thermique du composant pour l'épaisseur saisie dans la colonne "
                              "correspondante. Cette cellule est complétée automatiquement lors de la saisie de "
                              "l'épaisseur du composant.");
    // texteLigneRésultat stops one column before this one, so the result cell of a window that
    // could not be computed is dealt with here. The message naming the missing coefficients takes
    // precedence over the general text.
    case ColonneU::UJour:
        if (const QString manque = texteFenêtreFausse(g, ligne); !manque.isEmpty())
            return manque;
        return QStringLiteral("Colonne 7 : Coefficient U de la paroi. Cette cellule est complétée par calcul "
                              "automatique lors la saisie des différents éléments.");
    default:
        return QString();
    }
}

} // namespace

// Walks the column edges from left to right, adding up widths, first over the fixed columns and
// then over those in view. With one fixed column 300 twips wide and column 3 shown next to it,
// 1000 wide, x = 800 gives 3, since 300 < 800 < 1300; x = 300 and x = 1300 fall on an edge and
// give -1.
int ColonneAide(const Grille& g, int x)
{
    int gauche = 0;
    for (int c = 0; c < g.colonnesFixes(); ++c) {
        const int droite = gauche + g.largeurColonne(c);
        // Strict on both sides: an edge belongs to neither neighbour, and a column of zero width,
        // whose two edges are equal, cannot match. The range test only bars the answer; the width
        // of a barred column is still added below, or the later edges would all be too far left.
        if (c >= 1 && c <= 11 && gauche < x && droite > x)
            return c;
        gauche = droite;
    }
    // Columns scrolled out on the left take up no room, so their widths are skipped. The max
    // prevents a fixed column from being counted a second time when colonneGauche is lower than
    // the number of fixed columns.
    for (int c = std::max(g.colonneGauche(), g.colonnesFixes()); c < g.colonnes(); ++c) {
        const int droite = gauche + g.largeurColonne(c);
        if (c >= 1 && c <= 11 && gauche < x && droite > x)
            return c;
        gauche = droite;
    }
    return -1;
}

// Same walk as ColonneAide, from top to bottom. With fixed rows 500 twips high in all and row 12
// at the top, 250 high, y = 600 gives 12, while y = 750 lies on the edge between 12 and 13 and
// gives 0.
int LigneAide(const Grille& g, int y)
{
    int haut = 0;
    // The fixed rows count for their height but are not candidates: a y inside them lies above the
    // top edge of the rows tested next, so the search falls through to 0.
    for (int l = 0; l < g.lignesFixes(); ++l)
        haut += g.hauteurLigne(l);
    for (int l = std::max(g.ligneHaut(), g.lignesFixes()); l < g.lignes(); ++l) {
        const int bas = haut + g.hauteurLigne(l);
        if (haut < y && bas > y)
            return l;
        haut = bas;
    }
    // Stands for « no row ». TexteAideColonne checks the column but not the row, so a caller that
    // passes this 0 on gets a text chosen from the cells of row 0.
    return 0;
}

// Opens with a break so that it can be appended directly to a column's text. When that text is
// empty the break remains, and the help starts with an empty line.
QString PiedTouchesAide()
{
    return Saut
        + lignes({QStringLiteral("Dans cette feuille, maintien du clic gauche dans une cellule quelconque et :"),
                  QStringLiteral("     F2 au clavier pour insérer une ligne ;"),
                  QStringLiteral("     F3 au clavier pour supprimer une ligne ;"),
                  QStringLiteral("     F4 au clavier pour changer la couleur de fond d'une ligne ;"),
                  QStringLiteral("     F5 au clavier pour changer la couleur de fond de la cellule correspondante ;"),
                  QStringLiteral("     F6 au clavier pour changer les caractères correspondants (Normaux/Gras).")});
}

// The column is checked before a cell is read, and one outside the range gives an empty string
// without the footer. A column inside the range gets the footer even when it has no text of its
// own, so an empty result means that the column was refused.
QString TexteAideColonne(const Grille& feuille, int colonne, int ligne)
{
    if (colonne < 1 || colonne > 11)
        return QString();
    return texteColonne(feuille, colonne, ligne) + PiedTouchesAide();
}

// The index is the position of the button in the command pane, so moving a button means moving its
// case. Buttons 0 and 1 insert and delete a row, as F2 and F3 do according to the footer.
QString TexteAideBouton(int indice)
{
    switch (indice) {
    case 0:
        return QStringLiteral("Lors de la saisie, il peut être nécessaire d'insérer une ligne dans la feuille de "
                              "calculs pour ajouter un composant supplémentaire. Sélectionner une cellule dans la ligne "
                              "à déplacer vers le bas puis Clic sur ce bouton pour insérer une ligne vide à cette "
                              "position.");
    case 1:
        return QStringLiteral("Lors de la saisie, il peut être nécessaire de supprimer une ligne dans la feuille de "
                              "calculs pour effacer un composant ou tout simplement pour mettre la feuille en forme. "
                              "Sélectionnez une cellule dans la ligne à supprimer puis Clic sur ce bouton.");
    case 2:
        return QStringLiteral("Pour sélectionner des parois dans la bibliothèque générale.");
    case 3:
        return QStringLiteral("Pour accéder à la vidéo d'aide.");
    default:
        return QString();
    }
}

// The argument must say which library the window shows, because the two texts announce different
// effects: the project's library replaces that of the drawing, while the general one is saved
// automatically.
QString TexteAideOK(bool bibliothèqueProjet)
{
    if (bibliothèqueProjet)
        return QStringLiteral("Pour valider. La bibliothèque du projet, si elle a été modifiée, devient celle du dessin, "
                              "partout où il prend ses parois ; la bibliothèque générale n'est pas modifiée.");
    return QStringLiteral("Pour valider la sélection. L'enregistrement de la bibliothèque générale de parois, "
                          "éventuellement modifiée, est automatique.");
}

QString TexteAideBoîte(bool bibliothèqueProjet)
{
    // Separate from the list in PiedTouchesAide: these lines start with a dash and F6 is not among
    // them. A changed shortcut has to be corrected in both lists.
    const QStringList touches = {
        QStringLiteral("     - F2 au clavier pour insérer une ligne ;"),
        QStringLiteral("     - F3 au clavier pour supprimer une ligne ;"),
        QStringLiteral("     - F4 au clavier pour changer la couleur de fond d'une ligne ;"),
        QStringLiteral("     - F5 au clavier pour changer la couleur de fond de la cellule correspondante ;"),
    };
    // Chaque ligne finie par un saut, la dernière comprise.
    const auto texte = [&touches](const QStringList& l) { return lignes(l + touches) + Saut; };
    // Both versions go through texte, which adds the keys and then the final break, so the lists
    // given to it hold neither.
    if (bibliothèqueProjet) {
        return texte({
            QStringLiteral("Bibliothèque des parois du projet."),
            QStringLiteral("C'est celle qui est actuellement affichée : les parois, menuiseries, planchers et plafonds "
                           "que le dessin en cours a pris dans la bibliothèque générale."),
            QStringLiteral("Une paroi modifiée ici l'est pour le projet seulement, partout où le dessin la prend ; la "
                           "bibliothèque générale n'est pas modifiée. Fermée sans modification, cette bibliothèque ne "
                           "change rien au projet."),
            QStringLiteral("Pour ajouter une paroi au projet : bouton \"Bibliothèque générale\" du dialogue de la "
                           "paroi."),
        });
    }
    return texte({
        QStringLiteral("Bibliothèque générale des parois."),
        QStringLiteral("L'application travaille avec deux bibliothèques de parois :"),
        QStringLiteral("     - La bibliothèque générale, commune à l'ensemble des projets, (c'est celle qui est "
                       "actuellement affichée) ;"),
        QStringLiteral("     - Des bibliothèques de projets, propres à chacun des projets, qui sont construites, pour "
                       "chaque projet, à partir de la sélection faite dans la bibliothèque générale ;"),
        QStringLiteral("Les bibliothèques de projets sont créées à partir de la bibliothèque générale, en y "
                       "sélectionnant les parois nécessaires."),
        QStringLiteral("Des parois peuvent être ajoutées à la bibliothèque générale de la façon suivante :"),
        QStringLiteral("     - 1 Clic dans une cellule de la colonne \"Paroi\". Si le fond de cellule est rouge, ce qui "
                       "signifie que la paroi est sélectionnée pour son enregistrement dans le projet en cours, "
                       "cliquer avec le bouton droit de la souris en maintenant le bouton \"Majuscule\" enfoncé, afin "
                       "de la désélectionner. Le fond de cellule devient alors de couleur blanche."),
        QStringLiteral("     - 2 Clic dans la cellule avec le bouton droit de la souris pour sélectionner un type de "
                       "paroi dans la liste déroulante qui s'affiche."),
        QStringLiteral("     - 3 Puis suivre les indications qui s'affichent."),
        QStringLiteral("Dans la bibliothèque générale, les parois sélectionnées sont affichées avec un fond rouge."),
        QStringLiteral("Les parois sélectionnées sont automatiquement enregistrées dans la bibliothèque du projet en "
                       "cours, à la fermeture de la bibliothèque générale par appui sur le bouton \"OK\" dans le pavé "
                       "de commandes à gauche."),
        QStringLiteral("La commande \"Rechercher\", dans le pavé de commandes à gauche, permet la sélection plus "
                       "rapide des parois."),
    });
}

QString TexteAideChargement()
{
    return QStringLiteral("Clic dans les cellules blanches pour entrer les données correspondantes.");
}
