/*
 * Keeps the state of the floor-heating window in plain members (three grids, text editor,
 * drop-down list, buttons, tree of floors) and answers clicks and keys by changing them. A click
 * on a tree node leads to TreeView1_Click, which saves the floor that was shown and then loads the
 * clicked one. What is typed passes through enregistreEditeur, and what is picked through choisit;
 * resistances are then worked out before emissions. IndiceNoeudCourant is the node acted on,
 * IndiceNoeudPrécédent the node the sheet belongs to, and 0 means none. ouvre must come before the
 * rest; ferme writes the floor, the study's choices and the materials, while abandonne writes none
 * of these.
 */
#include "floorheating/calculs_plancher.h"

#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "core/question_fusion.h"
#include "floorheating/bibliotheque_planchers.h"
#include "floorheating/champs_plancher.h"
#include "floorheating/conductivite_recueil.h"
#include "floorheating/emission_tubes.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/plancher_partage.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recueil_materiaux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace FeuilleCouches;

namespace TextesPlancher {
const QString Titre = QStringLiteral(" Calcul plancher chauffant.");
const QString TitreMessages = QStringLiteral("Vestrane");
const QString RecueilVide = QStringLiteral("La feuille 'Recueil de matéraux' est vide.");
const QString Effacement = QStringLiteral("Attention, effacement irréversible");
const QString NomUnique = QStringLiteral("Le nom doit être unique dans la fenêtre.");
const QString AideOuverture =
    QStringLiteral("Sélectionner un plancher.\r\n"
                   "Les cases à cocher permettent de sélectionner les planchers à enregistrer dans l'étude en cours.");
const QString AideRevêtement = QStringLiteral("cliquer sur le nouveau revêtement pour adapter son nom.\r\n"
                                              "Le nom doit être unique dans la fenêtre.");
const QString Valider = QStringLiteral("Valider les planchers sélectionnés");
const QString GarderLesChangements = QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");
} // namespace TextesPlancher

namespace {

// Ce que la personne saisit d'un plancher dans la feuille des couches : les lignes de tête,
// et le matériau, l'épaisseur et la conductivité de chaque couche (les colonnes de calcul,
// que les résistances refont, n'en sont pas).
QStringList SaisiesPlancher(const Grille& feuille)
{
    QStringList saisies;
    // The result is a flat list in a fixed order of rows and columns, so two lists compare cell by
    // cell. The comparison is on exact text: two blank cells of different lengths count as
    // different.
    for (int l = 0; l <= DernièreCouche; ++l)
        for (int c = ColonneNuméro; c <= ColonneConductivité; ++c)
            saisies << feuille.texte(l, c);
    return saisies;
}

} // namespace

// An empty folder or path argument selects the default place. m_planchersIni is built from
// m_cheminIni, so m_cheminIni has to stay declared before it in the class: members are initialised
// in declaration order, not in the order of this list.
CalculsPlancher::CalculsPlancher(Messages& messages, ListeChoix& typesPlancher, QString dossierBibliothèque,
                                 QString cheminIni)
    : m_messages(messages)
    , m_types(typesPlancher)
    , m_dossier(dossierBibliothèque.isEmpty() ? BibliothèquePlanchers::dossier() : dossierBibliothèque)
    , m_cheminIni(cheminIni.isEmpty() ? DossierProgramme::chemin(QStringLiteral("\\Planchers.ini")) : cheminIni)
    , m_planchersLus(messages)
    , m_planchersIni(FichierPlanchersIni(m_cheminIni))
    , m_recueilPartagé(DossierProgramme::chemin(QStringLiteral("\\Planchers-Composants.txt")))
{
    // The grids get their layout here, with no tube named yet; ouvre lays them out again each time
    // the window opens.
    DisposeFeuilleCouchesPlancher(feuille);
    DisposeRecueilMatériaux(recueil);
    DisposeTableauEmissionTubes(tableau, QString());
}

Grille& CalculsPlancher::grille(GrillePlancher g)
{
    switch (g) {
    case GrillePlancher::Recueil:
        return recueil;
    case GrillePlancher::Émission:
        return tableau;
    case GrillePlancher::Couches:
        // The layers grid leaves the switch and is returned below, so the function has a result on
        // every path.
        break;
    }
    return feuille;
}

const Grille& CalculsPlancher::grille(GrillePlancher g) const
{
    // The other overload only picks one of three members and modifies nothing, and its result goes
    // out again as const.
    return const_cast<CalculsPlancher*>(this)->grille(g);
}

QString CalculsPlancher::texteAide() const
{
    // Each indication has its own member, so one step can replace or clear its line without
    // touching the others. Empty ones are skipped and leave no blank line.
    QStringList parties;
    for (const QString& t :
         {aide, m_indicationTube, m_indicationChargement, m_indicationRésistances, m_indicationÉmission,
          m_indicationRecueil}) {
        if (!t.isEmpty())
            parties << t;
    }
    return parties.join(QStringLiteral("\r\n"));
}

void CalculsPlancher::refuse(const QString& message)
{
    m_messages.information(message, IcôneMessage::Critique, TextesPlancher::TitreMessages);
}

// --- Vie de la fenêtre ---------------------------------------------------------------------

void CalculsPlancher::ouvre()
{
    // Les ouvertures de l'éditeur gardent leur suite de numéros : la fenêtre, rouverte, montre
    // la suivante comme une ouverture.
    const OuvertureÉditeur ouverture = éditeur.ouverture;
    éditeur = {};
    éditeur.ouverture = ouverture;
    liste = {};
    aide.clear();
    m_indicationRecueil.clear();
    // Lowers the flag that makes ferme and abandonne return at once, so a reopened window can be
    // closed again.
    fermée = false;
    // With both indices at 0 the sheet belongs to no floor, so the first click on a node has
    // nothing to save.
    IndiceNoeudCourant = 0;
    IndiceNoeudPrécédent = 0;

    // Grilles et liste des tubes ; le premier tube dans sa case.
    DisposeFeuilleCouchesPlancher(feuille);
    DisposeRecueilMatériaux(recueil);
    const CatalogueTubes catalogue = CatalogueTubes::chargeDossierProgramme();
    liste.entrées = catalogue.listeTubes();
    // -1 means no choice, for an empty catalogue; entrées.value(0) further down then gives an
    // empty string instead of failing.
    liste.sélection = liste.entrées.isEmpty() ? -1 : 0;
    m_indicationTube.clear();
    // When the study's tube is not in the catalogue, indexOf gives -1: the list shows no choice,
    // but the table still carries the tube's name.
    if (tubeÉtude) {
        // Le tube de l'étude, ou, quand elle n'en a aucun à montrer, la case le dit.
        liste.sélection = int(liste.entrées.indexOf(tubeÉtude->élément));
        DisposeTableauEmissionTubes(tableau, tubeÉtude->élément.isEmpty() ? TextesTubes::AucunTube
                                                                            : tubeÉtude->élément);
        m_indicationTube = tubeÉtude->indication;
    } else {
        DisposeTableauEmissionTubes(tableau, liste.entrées.value(0));
    }

    // Arbre et choix de l'étude, relus du disque : un autre programme a pu les changer depuis
    // la dernière ouverture. Un « Planchers.ini » qui ne se lit pas en entier coche ce qu'il
    // tient d'entier ; la fermeture le nommera plutôt que de l'écrire.
    arbre.construit(m_dossier);
    m_planchersLus.oublie();
    m_planchersIni = FichierPlanchersIni(m_cheminIni);
    EnregistrementsPartagés choisis;
    QList<EnregistrementPlanchersIni> planchersChoisis;
    if (m_planchersIni.lit(&choisis)) {
        planchersChoisis = PlanchersIniDepuis(choisis);
    } else {
        QByteArray octets;
        if (LitFichier(m_cheminIni, &octets))
            planchersChoisis = LitPlanchersIni(octets);
    }
    // The choices can only be ticked once arbre.construit has made the nodes, which is why the
    // study is applied after the tree is built.
    QList<ArbrePlanchers::Choix> choix;
    for (const EnregistrementPlanchersIni& e : planchersChoisis)
        choix << ArbrePlanchers::Choix{e.position, e.revêtement, e.fichier};
    arbre.restaureSélection(choix);
    noeudSélectionné = arbre.idIndice(7);
    // The snapshot is taken from the tree after ticking, not from the records read.
    // aDesChangements builds its list the same way, so both sides of its comparison have the same
    // form.
    m_cochésÀLOuverture.clear();
    for (IdNoeud id : arbre.planchersCochés())
        m_cochésÀLOuverture << CléPlancherArbre(arbre, id);

    // Recueil des matériaux, et d'où vient chacune de ses lignes dans son fichier.
    QString erreur;
    m_originesRecueil.clear();
    m_recueilChargé.clear();
    m_recueilPartagé = RecueilPartagé(DossierProgramme::chemin(QStringLiteral("\\Planchers-Composants.txt")));
    // The file is read into a copy of the laid-out grid, so a failed read leaves recueil as an
    // empty but properly laid-out sheet.
    Grille lue = recueil;
    if (m_recueilPartagé.lit(&lue, &erreur)) {
        MetEnFormeRecueil(lue, &m_originesRecueil);
        recueil = std::move(lue);
        // The rows are noted after MetEnFormeRecueil, so what the formatting itself did to the
        // texts is already in the reference handed to RecueilIci.
        for (int l = 0; l < recueil.lignes(); ++l)
            m_recueilChargé << recueil.ligneTextes(l);
    } else {
        refuse(erreur);
    }
    feuille.fixeLigneHaut(1);
    // One header row holding nothing but spaces is enough to count the header as empty. The root
    // is then selected in place of the node chosen above, and the opening help is shown.
    bool entêteVide = false;
    for (int l = LignePosition; l <= LigneRéférence; ++l) {
        QString v = ValeurEnTête(feuille, l);
        v.remove(u' ');
        entêteVide = entêteVide || v.isEmpty();
    }
    if (entêteVide) {
        noeudSélectionné = arbre.racine();
        aide = TextesPlancher::AideOuverture;
    } else {
        feuille.fixeCellule(8, ColonneMatériau);
    }

    onglet = 0;
    calculeRésistances();
    schéma = true;
    ajouter = {};
    supprimer = {};
    // Ce qui se compare à la fermeture : rien n'a encore changé.
    m_saisiesChargées = SaisiesPlancher(feuille);
}

void CalculsPlancher::active()
{
    // Where both calculations run, the resistances come first: calculeÉmission is given the same
    // sheet, which must already hold their results.
    calculeRésistances();
    calculeÉmission();
}

void CalculsPlancher::ferme()
{
    // A second close, or a close after abandonne, does nothing. The flag goes up before the saves,
    // which can show message boxes, so a close arriving while a box is open returns here.
    if (fermée)
        return;
    fermée = true;
    // The shown floor is saved before the choices are written. changementsSélection lists the
    // floors written so far and has to include this one, and a floor found deleted must have left
    // the tree that EcritPlanchersIni receives.
    sauvePlancherAffiché();
    const RésultatPlanchersIni r = EcritPlanchersIni(m_planchersIni, arbre, m_dossier, changementsSélection(),
                                                     m_types, RéponseSélectionPlanchers(m_messages));
    IndiceNoeudPrécédent = 0;
    // Failures of the choices and of the materials are gathered, so that one box states them all.
    QStringList messages;
    if (const QString message = r.message(); !message.isEmpty())
        messages << message;
    // Le recueil : ce que la personne y a changé, sur ce que son fichier tient maintenant.
    if (m_recueilPartagé.aUneBase()) {
        const FichierPartagé::Issue issue =
            m_recueilPartagé.enregistre(recueilIci(), QuestionConflitParMessages(m_messages, MotsRecueil()));
        if (!issue.réussi)
            messages << QStringLiteral("Le recueil des matériaux n'a pas pu être enregistré : %1").arg(issue.erreur);
    }
    if (!messages.isEmpty())
        refuse(messages.join(u'\n'));
}

ChangementsSélection CalculsPlancher::changementsSélection() const
{
    // Gathers what the merge of the choices needs: the floors ticked at opening and those written
    // since. nomsÉcrits gives names without extension, so position P, covering R and floor F
    // become the key of P, R and F.txt; a list that does not have three names is skipped.
    ChangementsSélection c;
    c.cochésÀLOuverture = m_cochésÀLOuverture;
    for (const QStringList& noms : m_planchersLus.nomsÉcrits())
        if (noms.size() == 3)
            c.écrits << CléPlanchersIni(noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt"));
    return c;
}

EnregistrementsPartagés CalculsPlancher::recueilIci() const
{
    // Builds the records as they would be saved now, from the base read at opening, the present
    // grid, the origin of each row and the texts first loaded. A result equal to the base means
    // that nothing was changed.
    return RecueilIci(m_recueilPartagé.base(), recueil, m_originesRecueil, m_recueilChargé);
}

// Says whether closing would lose or write something. The tests go from the text still in the
// editor to the sheet, the floors already written, the materials and the ticks; the first
// difference found ends the search.
bool CalculsPlancher::aDesChangements(const std::optional<QString>& tapé) const
{
    if (fermée)
        return false;
    // The text being typed is not in its cell yet, so it is compared separately; spaces at either
    // end do not count as a change.
    if (éditeur.visible && tapé && tapé->trimmed() != grille(grilleOnglet()).texteCourant().trimmed())
        return true;
    // These are the conditions under which sauvePlancherAffiché writes: a floor still called
    // TextesArbre::NouveauPlancher is not saved, so its layers do not count here either.
    const NoeudPlancher* montré = arbre.noeud(IndiceNoeudPrécédent);
    if (montré && arbre.genre(montré->id) == GenreNoeud::Plancher && montré->texte != TextesArbre::NouveauPlancher
        && SaisiesPlancher(feuille) != m_saisiesChargées)
        return true;
    // Moving from node to node already writes floors, so there can be changes even when the sheet
    // matches what was last loaded.
    if (m_planchersLus.unPlancherÉcrit())
        return true;
    if (m_recueilPartagé.aUneBase() && recueilIci() != m_recueilPartagé.base())
        return true;
    QStringList cochés;
    for (IdNoeud id : arbre.planchersCochés())
        cochés << CléPlancherArbre(arbre, id);
    // Both lists are sorted because the order of the ticks has no meaning: A then B equals B then
    // A.
    QStringList àLOuverture = m_cochésÀLOuverture;
    cochés.sort();
    àLOuverture.sort();
    return cochés != àLOuverture;
}

void CalculsPlancher::abandonne()
{
    if (fermée)
        return;
    // Raises the same flag as ferme, so a close that follows writes neither the choices nor the
    // materials.
    fermée = true;
    éditeur.visible = false;
    liste.visible = false;
    IndiceNoeudPrécédent = 0;
    for (const QString& erreur : m_planchersLus.abandonne())
        refuse(erreur);
}

void CalculsPlancher::changeOnglet(int nouvelOnglet)
{
    // Any value other than 1 gives tab 0. The tab is set first, because the editor's text below is
    // taken from the current cell of the grid now in front.
    onglet = nouvelOnglet == 1 ? 1 : 0;
    éditeur.visible = false;
    ajouter.visible = false;
    supprimer.visible = false;
    éditeur.texte = grille(grilleOnglet()).texteCourant();
    if (onglet == 1)
        liste.visible = false;
}

// --- Calculs ---------------------------------------------------------------------------

void CalculsPlancher::calculeRésistances()
{
    const RésultatRésistances r = CalculRésistance(feuille);
    // Une feuille sans aucune couche n'a rien à signaler.
    m_indicationRésistances = r.Rtotal > 0 ? r.indication : QString();
}

void CalculsPlancher::calculeÉmission()
{
    // The catalogue is read again on each calculation. The list is then refilled with tubes and
    // its kind set to Tubes, whatever it held before, so code that wants the list of materials
    // must fill it after this call.
    const CatalogueTubes catalogue = CatalogueTubes::chargeDossierProgramme();
    const RésultatÉmission r = CalculEmission(feuille, tableau, catalogue);
    liste.entrées = r.liste;
    liste.sélection = r.sélection;
    liste.genre = ListeDéroulante::Genre::Tubes;
    m_indicationÉmission = r.indication;
}

// --- Recherches de la case suivante ---------------------------------------------------------

void CalculsPlancher::rechercheDroite()
{
    // Looks for the next cell that can be typed in, starting with the current one: to the end of
    // its row, then each lower row from column 1. The last column is never tried: with 6 columns,
    // columns 1 to 4 are. When nothing is found the search turns back with rechercheGauche.
    Grille& g = grille(grilleOnglet());
    const int cols = g.colonnes();
    for (int l = g.ligneCourante(); l < g.lignes(); ++l) {
        for (int c = l == g.ligneCourante() ? g.colonneCourante() : 1; c <= cols - 2; ++c) {
            if (!EstCaseInfo(g, l, c)) {
                g.fixeCellule(l, c);
                return;
            }
        }
    }
    rechercheGauche();
}

void CalculsPlancher::rechercheGauche()
{
    // The same search backwards, from the current cell to column 0, then up row by row from the
    // last column but one. Row 0 is never tried.
    Grille& g = grille(grilleOnglet());
    const int cols = g.colonnes();
    for (int l = g.ligneCourante(); l >= 1; --l) {
        for (int c = l == g.ligneCourante() ? g.colonneCourante() : cols - 2; c >= 0; --c) {
            if (!EstCaseInfo(g, l, c)) {
                g.fixeCellule(l, c);
                return;
            }
        }
    }
    // Rien à droite ni à gauche : la case reste où elle est.
}

bool CalculsPlancher::rechercheHaut(int ligneDépart, int colonne)
{
    // Vers le haut dans la même colonne, jusqu'à la ligne 1 : la première case qui se saisit.
    Grille& g = grille(grilleOnglet());
    for (int l = ligneDépart; l >= 1; --l) {
        if (!EstCaseInfo(g, l, colonne)) {
            g.fixeCellule(l, colonne);
            return true;
        }
    }
    return false;
}

// --- Clic sur une case --------------------------------------------------------------------

void CalculsPlancher::cliqueCellule(GrillePlancher g, int ligne, int colonne)
{
    // Les titres du recueil ne se saisissent pas.
    if (g == GrillePlancher::Recueil && ligne < recueil.lignesFixes())
        return;
    grille(g).fixeCellule(ligne, colonne);
    FlexGrid1_Click(g);
}

// Acts on the grid's current cell instead of taking a row and a column, because choisit and
// toucheEditeur also call it after moving the cursor themselves, to open the next entry.
void CalculsPlancher::FlexGrid1_Click(GrillePlancher g)
{
    ajouter.visible = false;
    supprimer.visible = false;
    // Remembered for choisit, which must know which grid the picked entry goes to.
    IndexFeuilleActive = g;
    éditeur.visible = false;
    Grille& cliquée = grille(g);
    if (EstCaseInfo(cliquée, cliquée.ligneCourante(), cliquée.colonneCourante()))
        rechercheDroite();
    // Read only now, because rechercheDroite may just have moved the cursor off a cell that is not
    // typed in.
    const int r = cliquée.ligneCourante();
    const int c = cliquée.colonneCourante();

    // Hides the list before showing the editor on the cell, so the two are not open together. It
    // captures by reference and therefore uses the row and column found after the search.
    auto ouvreEditeur = [&]() {
        liste.visible = false;
        éditeur.texte = cliquée.texte(r, c);
        éditeur.ouverture.surValeur();
        éditeur.visible = true;
    };

    switch (g) {
    case GrillePlancher::Couches:
        if (c == ColonneMatériau && r > LigneTitres) {
            const QStringList matériaux = ListeMatériaux(recueil);
            // A list with a single entry counts as an empty collection: the message is shown and
            // no list opens.
            if (matériaux.size() == 1) {
                refuse(TextesPlancher::RecueilVide);
                return;
            }
            liste.genre = ListeDéroulante::Genre::Matériaux;
            liste.entrées = matériaux;
            const QString t = cliquée.texte(r, c);
            // A blank cell selects the first entry. A material that is no longer in the collection
            // gives -1, so no entry is selected, and the cell keeps its text.
            liste.sélection = EstBlanc(t) ? 0 : int(matériaux.indexOf(t));
            liste.visible = true;
            liste.prendFocus = true;
        } else if (c == ColonneÉpaisseur && r > LigneTitres) {
            ouvreEditeur();
        }
        break;
    case GrillePlancher::Recueil:
        ouvreEditeur();
        break;
    case GrillePlancher::Émission:
        if (c > 1 && r == TableauÉmission::LigneTube) {
            liste.genre = ListeDéroulante::Genre::Tubes;
            liste.entrées = CatalogueTubes::chargeDossierProgramme().listeTubes();
            const QString t = cliquée.texte(r, c);
            liste.sélection = EstBlanc(t) ? (liste.entrées.isEmpty() ? -1 : 0) : int(liste.entrées.indexOf(t));
            liste.visible = true;
            liste.prendFocus = false;
            // The calculation sets the entries and the selection again from its own result; the
            // list stays visible, without taking the focus.
            calculeÉmission();
        } else {
            liste.visible = false;
        }
        break;
    }
}

// --- Choix dans la liste --------------------------------------------------------------------

void CalculsPlancher::choisit(int indice)
{
    if (onglet != 0 || indice < 0 || indice >= liste.entrées.size())
        return;
    // The text is copied now because calculeÉmission replaces liste.entrées further down, after
    // which the index could point to another entry.
    const QString t = liste.entrées.at(indice);
    liste.sélection = indice;
    Grille& g = grille(IndexFeuilleActive);
    const int r = g.ligneCourante();
    const int c = g.colonneCourante();

    if (IndexFeuilleActive == GrillePlancher::Couches && liste.genre == ListeDéroulante::Genre::Matériaux) {
        // The position row belongs to the header: the choice goes in as a header value, and only
        // the resistances are worked out again.
        if (r == LignePosition) {
            ÉcritValeurEnTête(feuille, LignePosition, t);
            calculeRésistances();
        } else if (EstLigneCouche(r)) {
            // Choosing no material clears four cells of the row, from the material column on. With
            // r = 8 and c = 2, Blancs is called with 10, 11, 12 and 13.
            if (t == MatériauAucun) {
                // Des blancs de longueurs différentes : rien ne se fusionne.
                for (int k = 0; k < 4; ++k)
                    feuille.fixeTexte(r, ColonneMatériau + k, Blancs(r + c + k));
            } else {
                feuille.fixeTexte(r, ColonneMatériau, t);
                feuille.format(r, c).alignement = AlignementCellule::DroiteCentre;
                // The conductivity comes from the collection. When the collection gives none for
                // this material, the cell keeps what it held.
                if (const std::optional<QString> lambda = ConductivitéMatériau(recueil, t))
                    feuille.fixeTexte(r, ColonneConductivité, *lambda);
            }
            // The cursor goes to the thickness and the click is replayed, so the editor opens
            // there ready for typing. The calculations come afterwards, as calculeÉmission changes
            // the content of the list.
            feuille.fixeColonneCourante(ColonneÉpaisseur);
            FlexGrid1_Click(GrillePlancher::Couches);
            calculeRésistances();
            calculeÉmission();
        }
    } else if (IndexFeuilleActive == GrillePlancher::Émission && liste.genre == ListeDéroulante::Genre::Tubes) {
        // One choice applies to the tube row in every pitch column, whichever column was clicked.
        for (int k = TableauÉmission::PremièreColonnePas; k <= TableauÉmission::DernièreColonnePas; ++k)
            tableau.fixeTexte(r, k, t);
        tableau.fixeColonneCourante(TableauÉmission::PremièreColonnePas);
        calculeÉmission();
    }
    liste.visible = false;
}

// --- Éditeur de texte -------------------------------------------------------------------

bool CalculsPlancher::enregistreEditeur(const QString& texte)
{
    // Checks the typed text and puts it in the current cell. False means that it was refused, the
    // cell is unchanged and the editor shows the old value again: callers must then stop without
    // moving or recalculating.
    Grille& g = grille(grilleOnglet());
    const int r = g.ligneCourante();
    const int c = g.colonneCourante();
    QString t = texte;
    // Une tabulation couperait la case en deux dans les fichiers.
    t.replace(u'\t', u' ');
    // L'épaisseur d'une couche et la conductivité d'un matériau du recueil se lisent comme
    // on les tape ; un texte refusé est dit, la case garde ce qu'elle tenait et l'éditeur
    // le montre de nouveau.
    const bool épaisseur = onglet == 0 && c == ColonneÉpaisseur && EstLigneCouche(r);
    const bool conductivité = onglet == 1 && c == 1;
    if (épaisseur || conductivité) {
        const SaisieLue lue = LitSaisie(épaisseur ? ChampsPlancher::Épaisseur() : ChampsPlancher::Conductivité(), t);
        if (!lue.acceptée()) {
            m_messages.information(lue.refus, IcôneMessage::Exclamation, TextesPlancher::TitreMessages);
            éditeur.texte = g.texte(r, c);
            éditeur.ouverture.surValeur();
            return false;
        }
        // Rien tapé pour une épaisseur : « 0.000 ».
        t = épaisseur ? FormatMasque(lue.valeur, QStringLiteral("#0.000")) : lue.texte;
    }
    // The old text is kept so that a cell confirmed without a change triggers neither the notice
    // nor the search through the library.
    const QString avant = g.texte(r, c);
    g.fixeTexte(r, c, t);
    // The general notice is set first. conductivitéChangée replaces it with a fuller text, unless
    // the row has no material name, in which case the general one stays.
    if (onglet == 1 && t != avant) {
        // Un nom ou une source changés : la personne sait quand le recueil s'enregistre.
        m_indicationRecueil = TexteRecueilEnregistréÀLaValidation();
        if (conductivité)
            conductivitéChangée(r);
    }
    return true;
}

void CalculsPlancher::conductivitéChangée(int ligne)
{
    // enregistreEditeur has already put the new value in the grid, so the row is read there, name
    // and conductivity alike.
    const QString matériau = recueil.texte(ligne, 0);
    if (EstBlanc(matériau) || matériau == MarqueNomVide)
        return;
    // The value is compared and copied with a decimal point: 0,035 becomes 0.035.
    QString conductivité = recueil.texte(ligne, 1);
    conductivité.replace(u',', u'.');
    // Le plancher montré : ses couches de ce matériau prennent la nouvelle valeur, et il se
    // recalcule.
    const NoeudPlancher* montré = arbre.noeud(IndiceNoeudPrécédent);
    const bool plancherMontré = montré && arbre.genre(montré->id) == GenreNoeud::Plancher;
    // The sheet takes the value even when no floor is shown. The count of changed layers decides
    // whether to recalculate, and the floor is named in the notice only if it is one and had this
    // material.
    const bool pris = PoseConductivitéMatériau(feuille, matériau, conductivité) > 0;
    if (pris) {
        calculeRésistances();
        calculeÉmission();
    }
    // Searches the library for floors that still hold another value. The floor shown is left out
    // by its id, since its sheet has just been brought up to date; 0 leaves out none.
    const QList<PlancherÀLAncienneConductivité> anciens =
        PlanchersÀLAncienneConductivité(arbre, m_dossier, matériau, conductivité, plancherMontré ? montré->id : 0);
    const QString texte =
        TexteConductivitéChangée(matériau, conductivité, pris && plancherMontré ? montré->texte : QString(), anciens);
    m_indicationRecueil = texte;
    // Des planchers gardent l'ancienne valeur : la personne doit le savoir tout de suite.
    if (!anciens.isEmpty())
        m_messages.information(texte, IcôneMessage::Information, TextesPlancher::TitreMessages);
}

void CalculsPlancher::toucheEditeur(CodeTouche touche, const QString& texte)
{
    éditeur.texte = texte;
    Grille& g = grille(grilleOnglet());
    const int r = g.ligneCourante();
    const int c = g.colonneCourante();
    switch (touche) {
    case CodeTouche::Entrée:
        // After a refusal the editor stays open on the old value, so the person can type again.
        if (!enregistreEditeur(texte))
            return;
        calculeRésistances();
        calculeÉmission();
        éditeur.visible = false;
        liste.visible = false;
        return;
    // The typed text is dropped: the cell was not written and keeps its value.
    case CodeTouche::Échap:
        éditeur.visible = false;
        liste.visible = false;
        return;
    case CodeTouche::Haut: {
        if (r <= 5)
            return;
        // Le texte tapé est gardé dans la case qu'on quitte.
        if (!enregistreEditeur(texte))
            return;
        // On the materials tab only a conductivity can affect the floor, and conductivitéChangée
        // has then already recalculated it.
        if (onglet == 0) {
            calculeRésistances();
            calculeÉmission();
        }
        // When no cell above can be typed in, the cursor is put back where it was and the editor
        // opens there again.
        if (!rechercheHaut(r - 1, c))
            g.fixeCellule(r, c);
        éditeur.texte = g.texteCourant();
        éditeur.ouverture.surValeur();
        éditeur.visible = true;
        liste.visible = false;
        return;
    }
    case CodeTouche::Bas:
        if (onglet != 0)
            return;
        // The covering's name goes in as a header value without passing through enregistreEditeur.
        // An empty text becomes blanks, and the entry moves on to the reference row.
        if (r == LigneRevêtement) {
            ÉcritValeurEnTête(feuille, LigneRevêtement, texte.isEmpty() ? Blancs(3) : texte);
            feuille.fixeCellule(LigneRéférence, ColonneMatériau);
            FlexGrid1_Click(GrillePlancher::Couches);
            return;
        }
        if (c == ColonneÉpaisseur && r > LigneTitres) {
            if (!enregistreEditeur(texte))
                return;
            // The calculations must come before the move: calculeÉmission turns the list into the
            // list of tubes, and the replayed click below then fills it with materials for the
            // next layer.
            calculeRésistances();
            calculeÉmission();
            // Down on a thickness leads to the material of the next layer, and so on through the
            // sheet. On the last layer there is nowhere to go: the editor stays on the same cell,
            // with a blank shown as empty text.
            if (r < DernièreCouche) {
                feuille.fixeCellule(r + 1, ColonneMatériau);
                FlexGrid1_Click(GrillePlancher::Couches);
            } else {
                éditeur.texte = EstBlanc(feuille.texteCourant()) ? QString() : feuille.texteCourant();
                éditeur.ouverture.surValeur();
                éditeur.visible = true;
            }
        }
        return;
    default: // Gauche, Droite et toute autre touche : rien
        return;
    }
}

void CalculsPlancher::quitteÉditeur(const QString& texte)
{
    // Enter and Escape have already hidden the editor, so a loss of focus that follows them stores
    // nothing a second time.
    if (!éditeur.visible)
        return;
    // Hidden before the text is checked: a refusal shows a message box, and another call arriving
    // meanwhile returns at the test above.
    éditeur.visible = false;
    éditeur.texte = texte;
    // Une case que rien n'a changée ne se recalcule pas.
    if (texte == grille(grilleOnglet()).texteCourant() || !enregistreEditeur(texte))
        return;
    calculeRésistances();
    calculeÉmission();
}

void CalculsPlancher::défilement()
{
    éditeur.visible = false;
    liste.visible = false;
}

// --- Arbre ------------------------------------------------------------------------------

void CalculsPlancher::cliqueNoeud(IdNoeud id)
{
    if (!arbre.noeud(id))
        return;
    IndiceNoeudCourant = id;
    noeudSélectionné = id;
    TreeView1_Click();
}

void CalculsPlancher::cocheNoeud(IdNoeud id, bool coché)
{
    if (!arbre.noeud(id))
        return;
    IndiceNoeudCourant = id;
    noeudSélectionné = id;
    // The tick is set before the click is handled, because TreeView1_Click passes it on through
    // the tree. Ticking a node therefore also shows it in the sheet, like a plain click.
    arbre.fixeCoche(id, coché);
    TreeView1_Click();
}

void CalculsPlancher::désigneNoeud(IdNoeud id)
{
    // Only moves the selection and the buttons. The sheet still belongs to IndiceNoeudPrécédent,
    // which is why the two indices are kept apart and why saving relies on the latter.
    if (!arbre.noeud(id) || id == IndiceNoeudCourant)
        return;
    IndiceNoeudCourant = id;
    noeudSélectionné = id;
    placeBoutons();
}

QString CalculsPlancher::QuestionEffacement(IdNoeud id) const
{
    const NoeudPlancher* n = arbre.noeud(id);
    if (!n)
        return TextesPlancher::Effacement;
    // Both questions share this ending. For floor F under covering R the text names F, then R in
    // brackets, so two floors of the same name can be told apart.
    const QString fin = QStringLiteral(" de la bibliothèque des planchers ?\r\n") + TextesPlancher::Effacement;
    if (arbre.genre(id) == GenreNoeud::Plancher) {
        const NoeudPlancher* revêtement = arbre.noeud(arbre.parent(id));
        return QStringLiteral("Supprimer le plancher « %1 »").arg(n->texte)
               + (revêtement ? QStringLiteral(" (revêtement « %1 »)").arg(revêtement->texte) : QString()) + fin;
    }
    return QStringLiteral("Supprimer le revêtement « %1 » et ses planchers").arg(n->texte) + fin;
}

void CalculsPlancher::placeBoutons()
{
    // Both buttons are reset first, so the root, or no node at all, leaves neither of them
    // visible.
    ajouter = {};
    supprimer = {};
    switch (arbre.genre(IndiceNoeudCourant)) {
    case GenreNoeud::Position:
        ajouter = {true, QStringLiteral("Ajouter un revêtement.")};
        break;
    case GenreNoeud::Revêtement:
        ajouter = {true, QStringLiteral("Ajouter un plancher.")};
        supprimer = {true, QStringLiteral("Supprimer le revêtement.")};
        break;
    case GenreNoeud::Plancher:
        supprimer = {true, QStringLiteral("Supprimer le plancher.")};
        break;
    case GenreNoeud::Racine:
    case GenreNoeud::Aucun:
        break;
    }
}

std::optional<QString> CalculsPlancher::cheminPlancher(IdNoeud id) const
{
    // A floor has three names: position, covering, floor. P, R and F ask for P, R, F.txt under the
    // library folder. There is no path for another kind of node or when
    // BibliothèquePlanchers::Chemin gives none, so callers must test the result.
    const QStringList noms = arbre.noms(id);
    if (arbre.genre(id) != GenreNoeud::Plancher || noms.size() != 3)
        return std::nullopt;
    return BibliothèquePlanchers::Chemin(m_dossier, {noms.at(0), noms.at(1), noms.at(2) + QStringLiteral(".txt")});
}

std::optional<QString> CalculsPlancher::cheminRevêtement(IdNoeud id) const
{
    // A covering has two names, and its path is a folder, not a file.
    const QStringList noms = arbre.noms(id);
    if (arbre.genre(id) != GenreNoeud::Revêtement || noms.size() != 2)
        return std::nullopt;
    return BibliothèquePlanchers::Chemin(m_dossier, noms);
}

void CalculsPlancher::sauvePlancherAffiché()
{
    const NoeudPlancher* n = arbre.noeud(IndiceNoeudPrécédent);
    // The node looked up is the one the sheet belongs to; by now IndiceNoeudCourant may already be
    // the node just clicked. A floor that has not been named yet has no file of its own and is
    // skipped.
    if (!n || arbre.genre(n->id) != GenreNoeud::Plancher || n->texte == TextesArbre::NouveauPlancher)
        return;
    const QString nom = n->texte;
    const std::optional<QString> chemin = cheminPlancher(n->id);
    if (!chemin) {
        refuse(QStringLiteral("Le plancher « %1 » n'a pas pu être enregistré : son nom ne peut pas servir de nom de "
                              "fichier.")
                   .arg(nom));
        return;
    }
    // Un plancher jamais lu (son fichier ne se lisait pas) n'est pas écrit : rien de ce que
    // montre la feuille n'est à lui.
    const PlanchersLus::Issue issue = m_planchersLus.enregistre(*chemin, PlancherPartagé::DepuisFeuille(feuille));
    if (!issue.réussi) {
        refuse(QStringLiteral("Le plancher « %1 » n'a pas pu être enregistré : %2").arg(nom, issue.erreur));
        return;
    }
    // Supprimé par un autre programme, et laissé supprimé : il quitte l'arbre.
    if (issue.supprimé) {
        // The message uses the copied name, and n must not be used once oublieNoeud has removed
        // its node. Callers have to look their own node up again, since it may be the one that
        // left.
        m_indicationChargement = QStringLiteral("Le plancher « %1 » a été supprimé par un autre programme.").arg(nom);
        oublieNoeud(n->id);
    }
}

void CalculsPlancher::oublieNoeud(IdNoeud id)
{
    // Each index is looked up again instead of being compared with id, so an index to a node that
    // disappeared along with id is also set to 0.
    arbre.retire(id);
    if (!arbre.noeud(IndiceNoeudCourant))
        IndiceNoeudCourant = 0;
    if (!arbre.noeud(IndiceNoeudPrécédent))
        IndiceNoeudPrécédent = 0;
    if (!arbre.noeud(noeudSélectionné))
        noeudSélectionné = 0;
}

void CalculsPlancher::chargePlancher(IdNoeud id)
{
    const std::optional<QString> chemin = cheminPlancher(id);
    const QStringList noms = arbre.noms(id);
    // Adds to the indication instead of replacing it, because saving the previous floor may have
    // left a message there just before.
    const auto illisible = [&] {
        m_indicationChargement +=
            (m_indicationChargement.isEmpty() ? QString() : QStringLiteral("\r\n"))
            + QStringLiteral("Le fichier du plancher « %1 » n'a pas pu être lu.").arg(arbre.noeud(id)->texte);
    };
    if (!chemin) {
        illisible();
        return;
    }
    if (!QFileInfo::exists(*chemin)) {
        // Supprimé par un autre programme : il quitte l'arbre.
        m_indicationChargement = QStringLiteral("Le plancher « %1 » a été supprimé par un autre programme.")
                                     .arg(arbre.noeud(id)->texte);
        // The message above reads the node's text, so the node is removed only afterwards. The
        // caller learns of the removal by finding that the id no longer exists.
        oublieNoeud(id);
        return;
    }
    // Relu à chaque clic : un autre programme a pu l'écrire depuis.
    const std::optional<EnregistrementsPartagés> lus = m_planchersLus.lit(*chemin, noms);
    // The layers were set to zero before this call, so an unreadable floor shows an empty sheet
    // and not the layers of the floor seen before.
    if (!lus) {
        illisible();
        return;
    }
    PlancherPartagé::PoseDansFeuille(feuille, *lus);
    calculeRésistances();
}

void CalculsPlancher::TreeView1_Click()
{
    // 1. Les résultats d'émission d'avant ne valent plus.
    for (int l = TableauÉmission::LigneHaute; l <= TableauÉmission::LignePourcentage; ++l) {
        for (int c = TableauÉmission::PremièreColonnePas; c <= TableauÉmission::DernièreColonnePas; ++c)
            tableau.fixeTexte(l, c, QString());
    }
    // 2. Propagation des coches.
    const IdNoeud id = IndiceNoeudCourant;
    if (!arbre.noeud(id))
        return;
    arbre.MarqueCheck(id);
    // 4. Boutons.
    placeBoutons();
    // 6. Feuille.
    m_indicationChargement.clear();
    // Both indications are cleared before the save and the load below, so that what those two
    // report stays on screen.
    m_indicationRecueil.clear();
    const GenreNoeud genre = arbre.genre(id);
    // The kind and the names are copied now, because the save below can remove this very node when
    // it is clicked again.
    const QStringList noms = arbre.noms(id);
    // For a floor still waiting for its name, the header and the layers stay as they are; the
    // other branch rewrites the header and empties the layers.
    if (genre == GenreNoeud::Plancher && arbre.noeud(id)->texte == TextesArbre::NouveauPlancher) {
        // Le plancher montré est gardé avant que la feuille passe au nouveau plancher.
        sauvePlancherAffiché();
    } else {
        // The levels a node does not have get blanks: a covering fills the first two rows and
        // leaves Blancs(3) in the third.
        const QString valeurs[3] = {noms.value(0, Blancs(1)), noms.value(1, Blancs(2)), noms.value(2, Blancs(3))};
        for (int l = 0; l < 3; ++l)
            ÉcritValeurEnTête(feuille, l, valeurs[l]);
        // Has to come before RemetCouchesAZéro, which erases the layers that are still to be
        // saved.
        sauvePlancherAffiché();
        RemetCouchesAZéro(feuille);
        if (genre == GenreNoeud::Plancher && arbre.noeud(id))
            chargePlancher(id);
        // Either the save or the load may have removed the node. With no node shown, the index
        // goes to 0, so the emptied sheet is not written to a floor later.
        if (!arbre.noeud(id)) {
            // Le plancher cliqué, un autre programme l'a supprimé : la feuille n'en montre
            // plus rien.
            for (int l = 0; l < 3; ++l)
                ÉcritValeurEnTête(feuille, l, Blancs(l + 1));
            calculeRésistances();
            placeBoutons();
            IndiceNoeudPrécédent = 0;
            m_saisiesChargées = SaisiesPlancher(feuille);
            return;
        }
        if (genre == GenreNoeud::Plancher)
            calculeÉmission();
    }
    // 7.
    IndiceNoeudPrécédent = id;
    // Taken once the sheet is settled, so aDesChangements sees only what the person types from
    // here on.
    m_saisiesChargées = SaisiesPlancher(feuille);
}

void CalculsPlancher::ajoute()
{
    const IdNoeud id = IndiceNoeudCourant;
    switch (arbre.genre(id)) {
    case GenreNoeud::Position: {
        const QString clé = TextesArbre::PréfixeRevêtement + TextesArbre::NouveauRevêtement;
        // The key is the same under any parent, so as long as one new covering waits for its name
        // a second one is refused; the same holds for floors. Only the tree changes here: the
        // folder or file is made by renomme.
        if (arbre.cléPrise(clé)) {
            refuse(TextesPlancher::NomUnique);
            return;
        }
        arbre.ajoute(id, clé, TextesArbre::NouveauRevêtement);
        aide = TextesPlancher::AideRevêtement;
        break;
    }
    case GenreNoeud::Revêtement: {
        const QString clé = TextesArbre::PréfixePlancher + TextesArbre::NouveauPlancher;
        if (arbre.cléPrise(clé)) {
            refuse(TextesPlancher::NomUnique);
            return;
        }
        arbre.ajoute(id, clé, TextesArbre::NouveauPlancher);
        break;
    }
    default:
        break;
    }
}

bool CalculsPlancher::renomme(IdNoeud id, const QString& texte)
{
    const NoeudPlancher* n = arbre.noeud(id);
    if (!n)
        return false;
    // Copied because the node's text changes further down, while the old name is still needed to
    // find it in the sheet's header.
    const QString ancien = n->texte;
    const GenreNoeud genre = arbre.genre(id);
    if (genre != GenreNoeud::Revêtement && genre != GenreNoeud::Plancher)
        return false;
    if (texte == ancien)
        return true;
    // This name is how saving, loading and deleting recognise a floor that has no file yet, so a
    // real floor must not bear it.
    if (genre == GenreNoeud::Plancher && texte == TextesArbre::NouveauPlancher) {
        refuse(QStringLiteral("Le nom « Nouveau » est celui d'un plancher qui attend son nom : choisir un autre "
                              "nom."));
        return false;
    }
    if (const QString refus = BibliothèquePlanchers::RefusNom(texte); !refus.isEmpty()) {
        refuse(refus);
        return false;
    }
    const QString préfixe =
        genre == GenreNoeud::Revêtement ? TextesArbre::PréfixeRevêtement : TextesArbre::PréfixePlancher;
    // The node's own id is passed so that its present key does not count as taken.
    if (arbre.cléPrise(préfixe + texte, id)) {
        refuse(TextesPlancher::NomUnique);
        return false;
    }

    const std::optional<QString> ancienChemin =
        genre == GenreNoeud::Revêtement ? cheminRevêtement(id) : cheminPlancher(id);
    // The new path keeps the parents and changes the last name: P, R and the old floor name become
    // P, R, F.txt.
    QStringList nouveauxNoms = arbre.noms(id);
    nouveauxNoms.last() = texte + (genre == GenreNoeud::Plancher ? QStringLiteral(".txt") : QString());
    const std::optional<QString> nouveauChemin = BibliothèquePlanchers::Chemin(m_dossier, nouveauxNoms);
    if (!nouveauChemin) {
        refuse(QStringLiteral("Le nom « %1 » mènerait hors de la bibliothèque des planchers.").arg(texte));
        return false;
    }
    if (QFileInfo::exists(*nouveauChemin)) {
        // Un nom que l'arbre ne montre pas : un autre programme l'a pris depuis l'ouverture.
        refuse(QStringLiteral("%1 « %2 » existe déjà dans la bibliothèque des planchers (un autre programme l'a "
                              "peut-être créé depuis l'ouverture de cette fenêtre) : choisir un autre nom.\r\n")
                   .arg(genre == GenreNoeud::Revêtement ? QStringLiteral("Le revêtement") : QStringLiteral("Le plancher"),
                        texte)
               + TextesPlancher::NomUnique);
        return false;
    }
    // False for a node that ajoute has just made: the folder or an empty file is then created
    // instead of renamed.
    const bool existait = ancienChemin && QFileInfo::exists(*ancienChemin);
    QString échec;
    if (genre == GenreNoeud::Revêtement) {
        if (existait ? !QDir().rename(*ancienChemin, *nouveauChemin) : !QDir().mkpath(*nouveauChemin))
            échec = QStringLiteral("Le dossier « %1 » n'a pas pu être créé.").arg(texte);
    } else {
        // The covering's folder must exist before a floor file can go into it; a covering added
        // but not yet named has none.
        const QString dossierRevêtement = QFileInfo(*nouveauChemin).absolutePath();
        if (!QFileInfo(dossierRevêtement).isDir())
            échec = QStringLiteral("Le revêtement de ce plancher n'a pas encore de nom : nommer d'abord le "
                                   "revêtement.");
        else if (existait ? !QFile::rename(*ancienChemin, *nouveauChemin)
                          : !EnregistreFichier(*nouveauChemin, QByteArray(), &échec))
            échec = QStringLiteral("Le fichier du plancher « %1 » n'a pas pu être créé. %2").arg(texte, échec);
    }
    if (!échec.isEmpty()) {
        refuse(échec.trimmed());
        return false;
    }
    // The tree changes only after the disk has, so a failure above leaves the old name in both.
    arbre.renomme(id, texte, préfixe + texte);
    // Un plancher ou un revêtement livré renommé ici n'est pas remis sous son ancien nom au
    // démarrage suivant.
    if (existait)
        DossierProgramme::NoteRetiréParLeProgramme(*ancienChemin);
    // The floors already read are known by path and must follow the move. The number is the place
    // of the changed name in the list of names: 1 for the covering, 2 for the floor, counting from
    // 0.
    if (existait)
        m_planchersLus.renommés(*ancienChemin, *nouveauChemin, genre == GenreNoeud::Revêtement ? 1 : 2, texte);
    if (genre == GenreNoeud::Revêtement) {
        // The sheet's covering is renamed only if it sits under the same position, because two
        // positions can each have a covering of that name.
        if (ValeurEnTête(feuille, LigneRevêtement) == ancien
            && ValeurEnTête(feuille, LignePosition) == arbre.noms(id).value(0))
            ÉcritValeurEnTête(feuille, LigneRevêtement, texte);
    } else if (id == IndiceNoeudPrécédent) {
        ÉcritValeurEnTête(feuille, LigneRéférence, texte);
    }
    return true;
}

bool CalculsPlancher::peutSupprimerPlancher(IdNoeud id)
{
    const std::optional<QString> chemin = cheminPlancher(id);
    // Without a path there is no file to protect, so the deletion can go on.
    return !chemin || m_planchersLus.peutSupprimer(*chemin);
}

void CalculsPlancher::supprime()
{
    const IdNoeud id = IndiceNoeudCourant;
    const GenreNoeud genre = arbre.genre(id);
    if (genre != GenreNoeud::Revêtement && genre != GenreNoeud::Plancher)
        return;
    // La question nomme ce qu'elle efface, et sa réponse par défaut le garde.
    if (m_messages.affiche(QuestionEffacement(id), BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Aucune,
                           TextesPlancher::TitreMessages)
        != RéponseMessage::Oui)
        return;
    // Copied while the node exists: the messages below need the name after files, and perhaps
    // nodes, have gone.
    const QString nom = arbre.noeud(id)->texte;
    // La feuille ne montre plus un plancher effacé : elle est vidée, comme pour un nœud qui
    // n'est pas un plancher.
    const IdNoeud montré = IndiceNoeudPrécédent;
    // The index is captured by value because oublieNoeud sets IndiceNoeudPrécédent to 0 when its
    // node goes. It must be called after the tree has been changed: it does nothing if the shown
    // floor is still there.
    const auto videLaFeuilleSiEffacée = [this, montré] {
        if (montré == 0 || arbre.noeud(montré))
            return;
        for (int l = 0; l < 3; ++l)
            ÉcritValeurEnTête(feuille, l, Blancs(l + 1));
        RemetCouchesAZéro(feuille);
        for (int l = TableauÉmission::LigneHaute; l <= TableauÉmission::LignePourcentage; ++l)
            for (int c = TableauÉmission::PremièreColonnePas; c <= TableauÉmission::DernièreColonnePas; ++c)
                tableau.fixeTexte(l, c, QString());
        IndiceNoeudPrécédent = 0;
        m_indicationChargement.clear();
        calculeRésistances();
        m_saisiesChargées = SaisiesPlancher(feuille);
    };
    // Plus rien n'est désigné : les boutons se cachent jusqu'au prochain clic.
    const auto désigneRien = [this] {
        IndiceNoeudCourant = 0;
        if (!arbre.noeud(noeudSélectionné))
            noeudSélectionné = 0;
        ajouter = {};
        supprimer = {};
    };
    if (genre == GenreNoeud::Plancher) {
        // Un autre programme l'a modifié depuis qu'il a été lu ici : la question, qui le garde
        // par défaut.
        if (!peutSupprimerPlancher(id))
            return;
        const std::optional<QString> chemin = cheminPlancher(id);
        // A file that does not exist, as for a floor not yet named, is no failure: only the node
        // has to go. The check on the library comes first in the condition, so nothing outside it
        // is removed.
        if (chemin && QFileInfo::exists(*chemin)
            && (!BibliothèquePlanchers::SousLaBibliothèque(m_dossier, *chemin) || !QFile::remove(*chemin))) {
            refuse(QStringLiteral("Le fichier du plancher « %1 » n'a pas pu être supprimé.").arg(nom));
            return;
        }
        // Un plancher livré supprimé ici n'est pas remis au démarrage suivant.
        if (chemin)
            DossierProgramme::NoteRetiréParLeProgramme(*chemin);
    } else {
        const std::optional<QString> chemin = cheminRevêtement(id);
        // A covering without a folder, such as one just added, goes straight to the removal from
        // the tree.
        if (chemin && QFileInfo(*chemin).isDir()) {
            QDir dossier(*chemin);
            // A link is refused as well, because emptying it would delete the files of the folder
            // it points to.
            if (!BibliothèquePlanchers::SousLaBibliothèque(m_dossier, *chemin)
                || QFileInfo(*chemin).isSymLink()) {
                refuse(QStringLiteral("Le dossier du revêtement « %1 » n'est pas dans la bibliothèque des "
                                      "planchers : il n'est pas supprimé.")
                           .arg(nom));
                return;
            }
            // Tested before any file is removed, so this refusal leaves the folder whole.
            if (!dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) {
                refuse(QStringLiteral("Le dossier du revêtement « %1 » contient des sous-dossiers : il n'est "
                                      "pas supprimé.")
                           .arg(nom));
                return;
            }
            // Chaque fichier du dossier, sauf un plancher qu'un autre programme y a ajouté, ou
            // modifié et que la personne garde.
            QStringList gardés;
            bool ok = true;
            // Hidden and system files are listed too: if one remained, the folder would not be
            // empty and could not be removed.
            for (const QString& f : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                // F.txt is matched with the child named F. A text file without a node was added
                // since the tree was built and is kept; one with a node is put to
                // peutSupprimerPlancher first.
                if (f.endsWith(QStringLiteral(".txt"))) {
                    const QList<IdNoeud> enfants = arbre.enfants(id);
                    const auto enfant = std::find_if(enfants.cbegin(), enfants.cend(), [&](IdNoeud e) {
                        return arbre.noeud(e)->texte == f.chopped(4);
                    });
                    if (enfant == enfants.cend() || !peutSupprimerPlancher(*enfant)) {
                        gardés << f.chopped(4);
                        continue;
                    }
                }
                if (QFile::remove(dossier.filePath(f)))
                    DossierProgramme::NoteRetiréParLeProgramme(dossier.filePath(f));
                else
                    ok = false;
            }
            // The folder is removed only when every deletion succeeded and nothing is kept; rmdir
            // works only on an empty folder.
            ok = ok && (!gardés.isEmpty() || QDir().rmdir(*chemin));
            if (!ok || !gardés.isEmpty()) {
                QStringList dit;
                if (!ok)
                    dit << QStringLiteral("Le dossier du revêtement « %1 » n'a pas pu être supprimé entièrement.")
                               .arg(nom);
                if (!gardés.isEmpty())
                    dit << QStringLiteral("Le revêtement « %1 » n'est pas supprimé : il garde %2, qu'un autre "
                                          "programme y a ajouté ou modifié :\n- %3")
                               .arg(nom, gardés.size() > 1 ? QStringLiteral("ces planchers") : QStringLiteral("ce plancher"),
                                    gardés.join(QStringLiteral("\n- ")));
                refuse(dit.join(u'\n'));
                // L'arbre montre ce que le dossier tient : les planchers dont le fichier a
                // disparu le quittent, ceux qu'un autre programme a ajoutés y entrent.
                for (IdNoeud f : arbre.enfants(id)) {
                    const std::optional<QString> cf = cheminPlancher(f);
                    // A floor waiting for its name never had a file, so a missing file does not
                    // make it leave the tree.
                    if (arbre.noeud(f)->texte != TextesArbre::NouveauPlancher && cf && !QFileInfo::exists(*cf))
                        oublieNoeud(f);
                }
                for (const QString& g : gardés)
                    if (!arbre.cléPrise(TextesArbre::PréfixePlancher + g))
                        arbre.ajoute(id, TextesArbre::PréfixePlancher + g, g);
                // Called once the tree matches the folder again, since it decides by whether the
                // shown floor still has its node.
                videLaFeuilleSiEffacée();
                désigneRien();
                return;
            }
        }
    }
    // Reached only when the disk part succeeded or had nothing to remove. The node goes first,
    // because the two calls below test which nodes are left.
    oublieNoeud(id);
    videLaFeuilleSiEffacée();
    désigneRien();
}
