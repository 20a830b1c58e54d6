/*
 * Ties the sheet to a room of the plan, in both directions. A permeability or temperature chosen
 * on the sheet is written into the room's record first, then copied into the current values only
 * if that write succeeded, so the two stay in step. Neither change recalculates the losses; that
 * remains to be done by the caller. The row help works the other way: it deduces what a loss row
 * is from the text found in its cells, so it depends on the wording of those rows and on the order
 * of its tests.
 */
#include "heatloss/feuille_piece.h"

#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/plan_model.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/valeurs_piece.h"

using namespace DispositionPertes;

namespace {

const QString DansLeDialogue = QStringLiteral("dans le dialogue de la pièce (« Propriétés », la pièce cliquée)");

// Le champ `champ` de l'enregistrement de la pièce devient `valeur` ; faux, rien de changé,
// quand l'objet n'est pas une pièce lisible.
bool RemplaceChampPièce(ModèlePlan& plan, int indice, int champ, const QString& valeur)
{
    // The room test comes first because it also validates the index that `at` then uses. A record
    // that cannot be read is refused rather than partly rewritten.
    if (!EstPièceDuPlan(plan, indice) || !LitEnregistrementPièce(plan.ObjetPièce.at(indice)))
        return false;
    // The replacement is made on a copy, stored back only once it has succeeded; a failure leaves
    // the plan's record as it was.
    QString texte = plan.ObjetPièce.at(indice);
    if (!RemplaceChamp(texte, champ, valeur))
        return false;
    plan.ObjetPièce[indice] = texte;
    return true;
}

} // namespace

bool EstPièceDuPlan(const ModèlePlan& plan, int indice)
{
    // The index is checked before the type is read, so any integer may be passed, such as −1 for
    // no selection.
    return plan.estObjet(indice) && plan.ObjetType.at(indice).texte() == QStringLiteral("Surface");
}

bool LignePièceEnSaisie(int ligne)
{
    // True for rows 2 to 6, 8 and 14. Surface (12), volume (13) and the loss rows from 17 on give
    // false, as do the headings.
    return (ligne >= PremièreLigneSite && ligne <= DernièreLigneSite) || ligne == LigneÉtanchéité
        || ligne == LigneTempératureLocal;
}

QString AideSurfacePièce()
{
    return QStringLiteral("La surface vient du contour de la pièce sur le plan : elle ne se tape pas ici ; pour la "
                          "changer, modifier le dessin de la pièce.");
}

QString AideVolumePièce()
{
    return QStringLiteral("Le volume est la surface par la hauteur moyenne des murs : il ne se tape pas ici ; il suit "
                          "le dessin de la pièce et la hauteur de ses murs (dialogue des parois).");
}

// Returns the help of one row, or an empty string when there is nothing to say. The first test
// that matches wins, so the special cases must stay ahead of the broader ones: a row towards
// another room may also contain ", Tau ", and would get the plain wall explanation if the last
// tests came first.
QString AideLignePièce(const Grille& f, const ValeursPièce& v, int ligne)
{
    if (ligne < 0 || ligne >= f.lignes() || EstLigneEntête(f, ligne))
        return {};
    switch (ligne) {
    case LigneÉtanchéité:
        return QStringLiteral("Perméabilité à l'air de la pièce : un clic ouvre sa liste ; l'entrée choisie devient "
                              "celle de la pièce, dont les pertes sont recalculées.");
    case LigneSurface:
        return AideSurfacePièce();
    case LigneVolume:
        return AideVolumePièce();
    case LigneTempératureLocal:
        return QStringLiteral("Température de chauffage de la pièce, de 0 à 30 °C : la valeur tapée, puis Entrée, "
                              "devient celle de la pièce, dont les pertes sont recalculées.");
    default:
        break;
    }
    // Site rows 2 to 6 and the folded rows 9 to 11 end here, without help.
    if (ligne < PremièreLignePerte)
        return {};
    // Les lignes de perte, que le recalcul de la pièce écrit.
    const QString désignation = f.texte(ligne, 0);
    // Empty loss rows hold one or more spaces to keep their column groups apart, hence the
    // trimming before the comparison.
    if (désignation.trimmed().isEmpty() && f.texte(ligne, PremièreColonneValeur).trimmed().isEmpty())
        return {};
    const QString sansSaisie = QStringLiteral("Ligne calculée, sans saisie : ");
    // The total is recognised by column 5, not by its label in column 0, so it is tested before
    // the cases that look at the label.
    if (f.texte(ligne, PremièreColonneValeur) == QStringLiteral("Total (W)"))
        return sansSaisie + QStringLiteral("le total est la somme des pertes des lignes de la pièce.");
    // Relies on the heading in the row above, not on this row's own text.
    if (EstLigneVentilation(f, ligne))
        return sansSaisie + QStringLiteral("la ventilation se change ") + DansLeDialogue
             + QStringLiteral(" ; la perméabilité, là ou à la ligne « Perméabilité à l'air ».");
    if (désignation.startsWith(QStringLiteral("Ponts thermiques (")))
        return sansSaisie + QStringLiteral("le taux de ponts thermiques se change ") + DansLeDialogue
             + QStringLiteral(".");
    // Des aides courtes : la bande d'aide de la feuille tient deux lignes.
    if (TextesPertes::EstLigneVersUnePièce(désignation) && désignation.contains(QStringLiteral(", Tau ")))
        return sansSaisie + QStringLiteral("la paroi, d'un Tau entre 0 et 1, perd vers la pièce en face, plus froide : "
                                           "Tau × U × surface × (Ti − Te) ; seule la plus chaude des deux la compte.");
    // Rows towards a room that carry ", Tau " have already returned, which leaves those whose Tau
    // is 0 or 1. Placed before the previous test, this one would catch them all.
    if (TextesPertes::EstLigneVersUnePièce(désignation))
        return sansSaisie + QStringLiteral("la paroi (Tau 0 ou 1) perd vers la pièce en face, plus froide : U × "
                                           "surface × l'écart de leurs températures ; seule la plus chaude la compte.");
    if (TextesPertes::EstLigneSansPièceEnFace(désignation))
        return sansSaisie + QStringLiteral("de Tau 0, la paroi ne perd que vers une pièce plus froide tracée en "
                                           "face ; ici aucune : tracer la pièce voisine, ou donner son Tau à la "
                                           "paroi.");
    if (TextesPertes::EstLigneMurSurUnMur(désignation))
        return sansSaisie + QStringLiteral("deux murs tracés l'un sur l'autre ne comptent qu'une fois, par le premier "
                                           "tracé ; celui qui est en trop se gomme (le cliquer, puis « Gommer »).");
    if (TextesPertes::EstLignePièceSurPièce(désignation))
        return sansSaisie + QStringLiteral("la pièce est tracée sur une autre le long de ce mur : il ne compte qu'une "
                                           "fois, dans la première tracée ; corriger le contour qui déborde.");
    if (TextesPertes::EstLigneCôtéSansMur(désignation))
        return sansSaisie + QStringLiteral("aucun mur n'est tracé le long de cette partie du côté : rien n'y compte ; "
                                           "tracer le mur, ou le ramener sur le côté s'il en a été déplacé.");
    // Looks at the end of the label and comes before the floor, ceiling and Tau tests, so an
    // uncounted loss gets this explanation whatever kind of surface it concerns.
    if (désignation.endsWith(QStringLiteral(" : perte non comptée")))
        return sansSaisie + QStringLiteral("cette perte n'est pas comptée ; la ligne « À revoir » du dialogue de la "
                                           "pièce dit pourquoi et comment la donner.");
    // The type drawn from the label is compared with the room's own floor and ceiling categories.
    // This goes before the general Tau test, which would send the reader to the walls instead.
    if (const QString type = TextesPertes::TypeDeLaLigne(désignation);
        type == v.catégoriePlancher || type == v.catégoriePlafond)
        return sansSaisie + QStringLiteral("le plancher, le plafond et leur Tau se changent ") + DansLeDialogue
             + QStringLiteral(" ; leur surface est celle de la pièce.");
    if (désignation.contains(QStringLiteral(", Tau ")))
        return sansSaisie + QStringLiteral("la perte est Tau × U × surface × (Ti − Te) ; le mur, son Tau, ses baies et "
                                           "sa hauteur se changent sur le plan (« Propriétés », le mur cliqué).");
    // Fallback for a non-empty loss row that none of the tests recognised; a new kind of row would
    // receive this wall text until it has its own test above.
    return sansSaisie + QStringLiteral("les murs, leurs baies et leur hauteur se changent sur le plan (« Propriétés », "
                                       "le mur cliqué) ; leurs surfaces suivent le dessin.");
}

// Stores the text as received, with no range or format test of its own, so the value has to be
// validated before the call. On false, neither the record nor `v` has changed.
bool ChangeTempératurePièce(ModèlePlan& plan, int indice, ValeursPièce& v, const QString& température)
{
    if (!RemplaceChampPièce(plan, indice, ChampPièce::Température, température))
        return false;
    v.température = température;
    return true;
}

bool ChangePerméabilitéPièce(ModèlePlan& plan, int indice, ValeursPièce& v, int position)
{
    const QStringList& entrées = EntréesPerméabilité();
    // The position is checked before the record is touched, so −1, the list's value for no choice,
    // changes nothing.
    if (position < 0 || position >= entrées.size()
        || !RemplaceChampPièce(plan, indice, ChampPièce::Étanchéité, QString::number(position)))
        return false;
    // The record keeps the position and the values keep the entry's text: choosing position 2
    // writes "2" in the room and the third entry in `v`. Reordering the entries would therefore
    // change the meaning of records already written.
    v.perméabilité = entrées.at(position);
    return true;
}
