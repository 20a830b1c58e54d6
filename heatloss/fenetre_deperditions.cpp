/*
 * Drives a two-tab heat-loss window through the state of one edit box and one drop-down list laid
 * over the current grid cell. Clicks and typed characters open the box or a list; keys, cell
 * changes and loss of focus send the box's text to valideLigne, which stores it and recalculates
 * or refuses it. When a room of the plan is selected, many rows are calculated and take no input,
 * so the entry points check this first. The plan's IgnoreEvénement flag marks changes made by the
 * program so that event handlers can skip them.
 */
#include "heatloss/fenetre_deperditions.h"

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "heatloss/champs_site.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/evaluation_feuille.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/feuille_piece.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/meteo.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/services_site.h"
#include "heatloss/site.h"
#include "heatloss/valeurs_piece.h"

#include <algorithm>

using namespace DispositionPertes;

namespace {

bool estBlanc(const QString& t)
{
    return t.trimmed().isEmpty();
}

} // namespace

FenêtreDéperditions::FenêtreDéperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions,
                                         const Paramétrage& paramétrage, ValeursPièce& valeurs,
                                         Messages& messages, ServicesDéperditions services)
    : m_plan(plan)
    , m_déperditions(déperditions)
    , m_paramétrage(paramétrage)
    , m_valeurs(valeurs)
    , m_messages(messages)
    , m_services(std::move(services))
    , m_sansDistance(std::make_unique<DemandeFonction<QString>>([] { return std::optional<QString>(); }))
{
}

ServicesSite FenêtreDéperditions::servicesSite()
{
    // Without a sea-distance service, the fallback request built in the constructor is used, and
    // it answers with no value. The callback captures this window, so the returned object must not
    // outlive it.
    return {m_messages, m_services.distanceMer ? *m_services.distanceMer : *m_sansDistance, [this] { recalcule(); },
            m_services.recalculeToutesPièces};
}

Grille& FenêtreDéperditions::grilleCourante()
{
    return m_onglet == 0 ? m_déperditions.FeuilleDéperditions() : m_déperditions.RecueilParois();
}

QString FenêtreDéperditions::pourcentageRécupération() const
{
    return PourcentageRécupération(m_paramétrage);
}

bool FenêtreDéperditions::montrePièce() const
{
    return EstPièceDuPlan(m_plan, m_plan.ObjetSélectionné);
}

bool FenêtreDéperditions::prendSaisie(int ligne) const
{
    // Without a selected room the sheet is filled by hand, and every row takes input.
    return !montrePièce() || LignePièceEnSaisie(ligne);
}

QString FenêtreDéperditions::aideLigne(int ligne) const
{
    if (!montrePièce())
        return {};
    return AideLignePièce(m_déperditions.FeuilleDéperditions(), m_valeurs, ligne);
}

QString FenêtreDéperditions::aide() const
{
    if (m_onglet != 0)
        return {};
    return aideLigne(m_déperditions.FeuilleDéperditions().ligneCourante());
}

// --- Vie de la fenêtre ------------------------------------------------------------------

void FenêtreDéperditions::chargement()
{
    DrapeauxTraitement& d = m_plan.drapeaux;
    m_boîte.visible = false;
    // The flag is up while the current cell is moved, so that a resulting scroll event does not
    // reach the body of défilement.
    d.IgnoreEvénement = 1;
    m_onglet = 0;
    Grille& f = m_déperditions.FeuilleDéperditions();
    f.fixeColonneCourante(PremièreColonneValeur);
    f.fixeLigneCourante(LigneTempératureLocal);
    // The box's text and position are set directly here, without changementCellule, and the box
    // stays hidden.
    m_boîte.texte = f.texte(LigneTempératureLocal, PremièreColonneValeur);
    m_boîte.ligne = LigneTempératureLocal;
    m_boîte.colonne = PremièreColonneValeur;
    d.IgnoreEvénement = 0;
}

void FenêtreDéperditions::activation()
{
    EnteteParois(m_déperditions);
    Grille& f = m_déperditions.FeuilleDéperditions();
    // The previous redraw state is kept and put back instead of forcing it to true, so a caller
    // that had already suspended drawing is respected.
    const bool avant = f.redessin;
    f.redessin = false;
    ÉcritValeursDansFeuille(f, m_valeurs);
    recalcule();
    f.redessin = avant;
}

void FenêtreDéperditions::fermeture()
{
    // This service is optional, so it is tested before the call.
    if (m_services.écritDernierSite)
        m_services.écritDernierSite();
    m_boîte.visible = false;
    m_liste.visible = false;
}

void FenêtreDéperditions::recalcule()
{
    // While the sheet is being filled by the program, recalculation is skipped; whoever fills it
    // has to ask for it afterwards.
    if (m_plan.drapeaux.RemplissageEnCours != 0)
        return;
    // An engine is built for each call, so it keeps nothing from one calculation to the next. The
    // property grid and the messages have to be attached before the reading starts.
    MoteurDéperditions moteur(m_plan, m_déperditions, m_paramétrage);
    moteur.brancheGrillePropriétés(m_propriétés);
    moteur.brancheMessages(&m_messages);
    moteur.LectureAnalyseSurface(m_valeurs);
}

void FenêtreDéperditions::changeOnglet(int onglet)
{
    m_boîte.visible = false;
    // A value other than 1 selects the sheet. Returning to the sheet reloads the box's text and
    // place, but the box stays hidden until something opens it.
    m_onglet = onglet == 1 ? 1 : 0;
    if (m_onglet == 0) {
        m_boîte.texte = grilleCourante().texteCourant();
        PositionText1();
    }
}

void FenêtreDéperditions::molette(int signe)
{
    DrapeauxTraitement& d = m_plan.drapeaux;
    d.IgnoreEvénement = 1;
    Grille& g = grilleCourante();
    const int haut = g.ligneHaut(), n = g.lignes();
    // Three rows are tried first, then one. With row 3 on top and a sign of 1, 3 - 3 = 0 is
    // refused and the top becomes 2; row 0 can be reached by the single step alone.
    if (haut - 3 * signe > 0 && haut - 3 * signe < n)
        g.fixeLigneHaut(haut - 3 * signe);
    else if (haut - signe > -1 && haut - signe < n)
        g.fixeLigneHaut(haut - signe);
    d.IgnoreEvénement = 0;
}

TailleFenêtreDéperditions FenêtreDéperditions::taille(int hauteurFenêtre)
{
    const Grille& g = grilleCourante();
    TailleFenêtreDéperditions t;
    int largeur = 0;
    for (int c = 0; c < g.colonnes(); ++c)
        largeur += g.largeurColonne(c);
    // The margins add up outwards: the window is 330 + 150 + 230 = 710 wider than the columns.
    t.largeurGrille = largeur + 330;
    t.largeurOnglets = t.largeurGrille + 150;
    t.largeurFenêtre = t.largeurOnglets + 230;
    // Below a window height of 1550 the grid height stays at 0 instead of going negative. A height
    // of 5000 gives 3450 for the grid and 3880 for the tabs.
    t.hauteurGrille = std::max(0, hauteurFenêtre - 1550);
    t.hauteurOnglets = t.hauteurGrille + 430;
    return t;
}

// --- Placement des éditeurs ---------------------------------------------------------------

void FenêtreDéperditions::PositionText1()
{
    m_liste.visible = false;
    Grille& g = grilleCourante();
    const int c = g.colonneCourante();
    // In the sheet's last column, or in column 4 of the other tab, the box keeps its previous
    // place.
    if (m_onglet == 0 && c == g.colonnes() - 1)
        return;
    if (m_onglet == 1 && c == 4)
        return;
    // A row of zero height is hidden, so the box is not moved onto it.
    if (g.hauteurLigne(g.ligneCourante()) > 0) {
        m_boîte.ligne = g.ligneCourante();
        m_boîte.colonne = c;
    }
}

void FenêtreDéperditions::PositionCombo1()
{
    const Grille& g = grilleCourante();
    m_liste.ligne = g.ligneCourante();
    m_liste.colonne = g.colonneCourante();
}

void FenêtreDéperditions::ouvreListe(const QStringList& entrées, const QString& valeur)
{
    m_liste.entrées = entrées;
    m_liste.visible = true;
    // The counter changes at each opening, so two openings with the same entries can be told
    // apart.
    ++m_liste.ouverture;
    // La liste s'ouvre sur ce que la cellule tient. Ce premier choix est fait par le
    // programme : le gestionnaire du choix l'absorbe.
    const int courante = int(entrées.indexOf(valeur.trimmed()));
    m_plan.drapeaux.IgnoreEvénement = 1;
    // A value that is not among the entries selects the first one, since indexOf gives -1 and max
    // turns it into 0. An empty list selects nothing, marked by -1.
    m_liste.choix = entrées.isEmpty() ? -1 : std::max(courante, 0);
    choixListe(m_liste.choix);
}

void FenêtreDéperditions::ouvreListeÉtanchéité()
{
    // Une seule liste, celle de l'enregistrement et du dialogue des pièces ; la liste montre
    // d'abord ce que la pièce garde.
    // Ses entrées se lisent par leur mot, à la suite du libellé de la ligne.
    const QStringList& entrées = EntréesPerméabilité();
    // The words keep the order of the entries, so an index found in one list is valid in the
    // other. A room's permeability that is not among the entries gives an empty text, and the list
    // opens on its first word.
    QStringList mots;
    for (const QString& e : entrées)
        mots << MotPerméabilité(e);
    PositionCombo1();
    const Grille& f = m_déperditions.FeuilleDéperditions();
    ouvreListe(mots, montrePièce() ? mots.value(entrées.indexOf(m_valeurs.perméabilité))
                                   : f.texte(LigneÉtanchéité, PremièreColonneValeur));
}

void FenêtreDéperditions::montreBoîteSur(int ligne, int colonne)
{
    Grille& g = grilleCourante();
    // The cell has to become current first, because ouvreBoîte places the box through
    // PositionText1, which reads the current cell.
    g.fixeCellule(ligne, colonne);
    ouvreBoîte(g.texte(ligne, colonne));
}

void FenêtreDéperditions::ouvreListeSite(int ligne)
{
    QStringList entrées;
    bool liste = false;
    // A supplied service replaces the weather lists entirely, and its failure brings no message
    // from here. With the built-in lists, departments depend on the region, and communes on both.
    if (m_services.listeSite) {
        liste = m_services.listeSite(ligne, entrées);
    } else {
        QString erreur;
        if (ligne == LigneRégion)
            liste = Météo::ListeRégions(&entrées, &erreur);
        else if (ligne == LigneDépartement)
            liste = Météo::ListeDépartements(m_déperditions.région(), &entrées, &erreur);
        else
            liste = Météo::ListeCommunes(m_déperditions.région(), m_déperditions.département(), &entrées, &erreur);
        if (!liste)
            m_messages.information(erreur, IcôneMessage::Critique, TitreMessagesSite);
    }
    // An empty list is treated like a failed one: nothing opens, and a list left from another row
    // is hidden.
    if (!liste || entrées.isEmpty()) {
        m_liste.visible = false;
        return;
    }
    PositionCombo1();
    // Le département se lit entier dans la dernière colonne de sa ligne (la première le
    // garde sans son code entre parenthèses).
    ouvreListe(entrées, m_déperditions.FeuilleDéperditions().texte(ligne, DernièreColonneValeur));
}

// --- Édition ------------------------------------------------------------------------------

void FenêtreDéperditions::clicCellule(int grille)
{
    if (grille == 1)
        return;
    m_boîte.visible = false;
    Grille& f = m_déperditions.FeuilleDéperditions();
    // A click on a cell without input moves to another cell first. The row is read after this step
    // because the search may have changed it.
    if (f.format(f.ligneCourante(), f.colonneCourante()).couleurFond == CouleursFeuille::SansSaisie)
        RechercheCelluleSuivanteDroite();
    int ligne = f.ligneCourante();
    const bool région = !estBlanc(f.texte(LigneRégion, PremièreColonneValeur));
    const bool département = !estBlanc(f.texte(LigneDépartement, PremièreColonneValeur));
    // A department needs a region, and a commune needs both. If one is missing, the click is sent
    // back to the region row and opens the region list.
    if ((ligne == LigneDépartement && !région) || (ligne == LigneCommune && !(région && département))) {
        f.fixeLigneCourante(LigneRégion);
        ligne = LigneRégion;
    }
    if (ligne >= LigneRégion && ligne <= LigneCommune) {
        ouvreListeSite(ligne);
        return;
    }
    m_liste.visible = false;
    // A header row opens nothing, though the box and the list are already hidden by then.
    if (EstLigneEntête(f, ligne))
        return;
    // Une ligne d'une pièce que la feuille ne fait que calculer : rien ne s'ouvre, son aide
    // dit où sa valeur se change.
    if (!prendSaisie(ligne))
        return;
    // La perméabilité d'une pièce ne se tape pas : elle se choisit dans sa liste.
    if (ligne == LigneÉtanchéité && montrePièce()) {
        ouvreListeÉtanchéité();
        return;
    }
    ouvreBoîte(f.texteCourant());
}

// With frappe, the text is the character just typed and the cursor goes after it, so typing
// continues. Otherwise the whole value is selected, and the next character replaces it.
void FenêtreDéperditions::ouvreBoîte(const QString& texte, bool frappe)
{
    m_boîte.texte = texte;
    if (frappe)
        m_boîte.ouverture.curseurÀLaFin();
    else
        m_boîte.ouverture.surValeur();
    PositionText1();
    m_boîte.visible = true;
    m_boîte.focus = true;
}

void FenêtreDéperditions::frappeFeuille(const QString& caractère)
{
    // Once the box is open it receives the keys itself, so a character is taken here just to open
    // it.
    if (m_onglet != 0 || m_boîte.visible || caractère.isEmpty())
        return;
    const Grille& f = m_déperditions.FeuilleDéperditions();
    const int ligne = f.ligneCourante();
    // The rows that clicCellule refuses or serves with a list are refused here too, but without
    // moving the cell or opening anything.
    if ((ligne >= LigneRégion && ligne <= LigneCommune) || EstLigneEntête(f, ligne)
        || f.format(ligne, f.colonneCourante()).couleurFond == CouleursFeuille::SansSaisie || !prendSaisie(ligne)
        || (ligne == LigneÉtanchéité && montrePièce()))
        return;
    m_liste.visible = false;
    // The box starts with the typed character alone, so the cell's former value is replaced and
    // not extended.
    ouvreBoîte(caractère, true);
}

void FenêtreDéperditions::clicBoîte()
{
    Grille& f = m_déperditions.FeuilleDéperditions();
    const int r = f.ligneCourante(), c = f.colonneCourante(), n = f.lignes();
    // Les lignes de perte d'une pièce ne prennent rien : aucune liste n'y offre un choix
    // qui ne compterait pas.
    if (!prendSaisie(r))
        return;
    if (r == LigneÉtanchéité)
        ouvreListeÉtanchéité();
    // Wall rows lie strictly between the wall header and n - 3, and the list opens from the
    // columns to the left of the values.
    if (r > LigneEntêteParois && r < n - 3 && c < PremièreColonneValeur) {
        m_boîte.visible = false;
        // Les parois offertes : chaque ligne du recueil jusqu'à la première sans
        // désignation.
        m_paroisOffertes.clear();
        QStringList entrées;
        const Grille& recueil = m_déperditions.RecueilParois();
        for (int l = 0; l < recueil.lignes() && !estBlanc(recueil.texte(l, 1)); ++l) {
            // Both lists grow together, so the index of a choice in the drop-down gives the row of
            // that wall in the collection.
            m_paroisOffertes.append(l);
            entrées.append(recueil.texte(l, 1));
        }
        if (entrées.isEmpty()) {
            m_messages.affiche(QStringLiteral("La feuille 'Recueil de données' est vide."), BoutonsMessage::Ok,
                               IcôneMessage::Critique, Titre());
            return;
        }
        PositionCombo1();
        ouvreListe(entrées, f.texte(r, 0));
        m_liste.focus = true;
    }
    // Row n - 2 is the ventilation row, the same one that CalculVentilation fills. A blank mode is
    // not found among the labels, so the list opens on the first one.
    if (r == n - 2 && c < PremièreColonneValeur && r > LigneEntêteParois) {
        PositionCombo1();
        ouvreListe(ModesVentilationFeuille(pourcentageRécupération()), f.texte(r, 0));
    }
}

void FenêtreDéperditions::changementCellule(int grille)
{
    if (grille != 0)
        return;
    Grille& f = m_déperditions.FeuilleDéperditions();
    const int r = f.ligneCourante(), c = f.colonneCourante();
    // The site rows are chosen from lists, so the box is left untouched on them.
    if (r >= LigneRégion && r <= LigneCommune)
        return;
    // Sur une ligne d'une pièce sans saisie (ou sa perméabilité, qui se choisit), la boîte
    // ne reste pas : rien n'y serait pris.
    if (!prendSaisie(r) || (r == LigneÉtanchéité && montrePièce())) {
        m_boîte.visible = false;
        m_boîte.focus = false;
        return;
    }
    if (c < PremièreColonneValeur && r > LigneEntêteParois
        && f.texte(r, ColonneDonnées).startsWith(CodesPertes::DébutParoi))
        return;
    // La boîte restée ouverte montre la valeur de la cellule atteinte, choisie.
    if (m_boîte.visible)
        m_boîte.ouverture.surValeur();
    // These rows show their first value column whatever the current column is, and the box keeps
    // its place. The other rows below load the current cell and move the box onto it.
    if (r == LigneAltitude || r == LigneTempératureExt || (r >= LigneÉtanchéité && r <= LigneTempératureLocal)) {
        m_boîte.texte = f.texte(r, PremièreColonneValeur);
        return;
    }
    m_boîte.texte = f.texteCourant();
    PositionText1();
}

void FenêtreDéperditions::quitteCellule(int grille, int ligneQuittée)
{
    if (grille != 0)
        return;
    if (ligneQuittée == LigneRégion || ligneQuittée == LigneDépartement || ligneQuittée == LigneCommune
        || ligneQuittée == LigneÉtanchéité)
        return;
    // The box is stored before it is cleared, because gardeBoîte needs its text and does nothing
    // once it is hidden.
    gardeBoîte(ligneQuittée);
    m_boîte.texte.clear();
    m_boîte.visible = false;
}

void FenêtreDéperditions::défilement(int grille)
{
    // Scrolling done by the program, as in molette, raises the flag and leaves the editors open.
    if (grille == 1 || m_plan.drapeaux.IgnoreEvénement == 1)
        return;
    m_boîte.visible = false;
    m_liste.visible = false;
    m_boîte.focus = false;
}

void FenêtreDéperditions::toucheBoîte(CodeTouche touche)
{
    Grille& g = grilleCourante();
    const int r = g.ligneCourante(), c = g.colonneCourante();
    // Escape closes the box without validating, and the cell keeps its value.
    if (touche == CodeTouche::Échap) {
        m_boîte.visible = false;
        m_boîte.focus = false;
        return;
    }
    if (touche == CodeTouche::Haut && r == LigneTempératureExt && m_onglet == 0) {
        // The box is hidden before validation for two reasons: a refusal can reopen it through
        // valideLigne, and after acceptance quitteCellule finds it hidden and does not validate
        // the same text a second time.
        m_boîte.visible = false;
        if (!valideLigne(LigneTempératureExt, m_boîte.texte))
            return;
        quitteCellule(0, r);
        g.fixeLigneCourante(LigneAltitude);
        // The row has just been changed by code, so this call loads the text of the new row into
        // the box.
        changementCellule(0);
        return;
    }
    // From a column between 1 and the first value column, the left key goes to the value column.
    // Column 0 is not concerned.
    if (touche == CodeTouche::Gauche && c > 0 && c < PremièreColonneValeur) {
        g.fixeColonneCourante(PremièreColonneValeur);
        changementCellule(m_onglet);
        return;
    }
    if ((touche == CodeTouche::Bas || touche == CodeTouche::Entrée) && m_onglet == 0) {
        // As for the up key, hiding first avoids a second validation in quitteCellule. On refusal
        // the current row does not change.
        m_boîte.visible = false;
        if (!valideLigne(r, m_boîte.texte))
            return;
        quitteCellule(0, r);
        g.fixeLigneCourante(LigneTempératureExt);
        changementCellule(0);
    }
}

void FenêtreDéperditions::quitteBoîte()
{
    if (m_onglet != 0)
        return;
    // The box belongs to the current row at this point, so that row receives the text.
    gardeBoîte(m_déperditions.FeuilleDéperditions().ligneCourante());
}

void FenêtreDéperditions::gardeBoîte(int ligne)
{
    if (!m_boîte.visible || m_onglet != 0)
        return;
    // Hidden at once, the box makes any further call stop at the test above, so one entry is not
    // validated twice when leaving the cell and losing focus follow each other.
    m_boîte.visible = false;
    m_boîte.focus = false;
    // The row is checked against the grid's bounds before its text is read for the comparison,
    // which ignores surrounding blanks.
    const Grille& f = m_déperditions.FeuilleDéperditions();
    // Les lignes à liste du site ne prennent rien de la boîte ; une valeur que rien n'a
    // changée ne se recalcule pas.
    if ((ligne >= LigneRégion && ligne <= LigneCommune) || ligne < 0 || ligne >= f.lignes()
        || m_boîte.texte.trimmed() == f.texte(ligne, PremièreColonneValeur).trimmed())
        return;
    // Refusée, la valeur est dite par son message et la ligne garde la sienne ; la boîte
    // ne se rouvre pas : le geste de la personne mène où il va.
    if (!valideLigne(ligne, m_boîte.texte)) {
        // A refusal in valideLigne has reopened the box, so it is closed again here.
        m_boîte.visible = false;
        m_boîte.focus = false;
    }
}

// Returns true when the value was accepted. On a false result the box is usually open again on the
// old value, which is why callers hide it before calling and stay on the row.
bool FenêtreDéperditions::valideLigne(int ligne, const QString& texte)
{
    Grille& f = m_déperditions.FeuilleDéperditions();
    // Un refus laisse la ligne telle qu'elle était, la boîte rouverte sur elle.
    const auto refusé = [&] {
        m_boîte.texte = f.texte(ligne, PremièreColonneValeur).trimmed();
        // La valeur gardée, choisie : ce qui est tapé ensuite la remplace.
        m_boîte.ouverture.surValeur();
        m_boîte.visible = true;
        m_boîte.focus = true;
        return false;
    };
    if (ligne == LigneAltitude) {
        // A supplied service takes the place of the built-in check. In both cases refusé runs just
        // on failure, and its false becomes the result.
        if (m_services.valideAltitude)
            return m_services.valideAltitude(texte) || refusé();
        ServicesSite site = servicesSite();
        return ValideAltitude(m_déperditions, m_plan.drapeaux, texte, site) || refusé();
    }
    if (ligne == LigneTempératureExt) {
        if (m_services.valideTempérature)
            return m_services.valideTempérature(texte) || refusé();
        ServicesSite site = servicesSite();
        return ValideTempératureExtérieure(m_déperditions, m_plan.drapeaux, texte, site) || refusé();
    }
    // Une ligne d'une pièce que la feuille ne fait que calculer ne prend rien.
    if (!prendSaisie(ligne) || (ligne == LigneÉtanchéité && montrePièce())) {
        // This refusal leaves the box closed, unlike refusé, because the row has nothing to edit.
        m_boîte.visible = false;
        return false;
    }
    // The rule for reading depends on the row's field. The text stored further down is the one
    // returned by this reading, not the one typed.
    const SaisieLue lue = LitSaisie(ChampsSite::LigneFeuille(f, ligne), texte);
    if (!lue.acceptée()) {
        m_messages.information(lue.refus, IcôneMessage::Exclamation, Titre());
        return refusé();
    }
    // La température de la pièce montrée devient la sienne, comme dans son dialogue : ses
    // lignes, son total et ce qu'elle garde sont recalculés à cette température.
    if (ligne == LigneTempératureLocal && montrePièce()) {
        // If the room's record cannot be changed, the sheet is not written and the box reopens on
        // the former temperature.
        if (!ChangeTempératurePièce(m_plan, m_plan.ObjetSélectionné, m_valeurs, lue.texte)) {
            m_messages.information(QStringLiteral("L'enregistrement de la pièce n° %1 ne se lit pas : sa température "
                                                  "ne peut pas changer.")
                                       .arg(m_plan.ObjetSélectionné),
                                   IcôneMessage::Exclamation, Titre());
            return refusé();
        }
        // The room's values go back into the sheet before the recalculation, and the generic write
        // below is skipped.
        ÉcritValeursDansFeuille(f, m_valeurs);
        recalcule();
        return true;
    }
    // The same text goes into each value column, so the row reads alike wherever it is consulted.
    for (int c = PremièreColonneValeur; c <= DernièreColonneValeur; ++c)
        f.fixeTexte(ligne, c, lue.texte);
    recalcule();
    return true;
}

// --- Recherches ---------------------------------------------------------------------------

void FenêtreDéperditions::RechercheCelluleSuivanteDroite()
{
    Grille& g = grilleCourante();
    const int r0 = g.ligneCourante(), c0 = g.colonneCourante(), k = g.colonnes();
    // The scan starts at the current cell, then takes the following rows from column 2. It stops
    // at k - 2, so the last column is left out. If nothing is found, the search goes on backwards.
    for (int r = r0; r < g.lignes(); ++r)
        for (int c = r == r0 ? c0 : 2; c <= k - 2; ++c)
            if (g.format(r, c).couleurFond != CouleursFeuille::SansSaisie) {
                g.fixeCellule(r, c);
                return;
            }
    RechercheCelluleSuivanteGauche();
}

void FenêtreDéperditions::RechercheCelluleSuivanteGauche()
{
    Grille& g = grilleCourante();
    const int r0 = g.ligneCourante(), c0 = g.colonneCourante(), k = g.colonnes();
    // The scan goes back along the row and then up through the rows above, each from column k - 2
    // down to 0. Row 0 is not examined.
    for (int r = r0; r >= 1; --r)
        for (int c = r == r0 ? c0 : k - 2; c >= 0; --c)
            if (g.format(r, c).couleurFond != CouleursFeuille::SansSaisie) {
                g.fixeCellule(r, c);
                return;
            }
    RechercheCelluleSuivanteHaut();
}

void FenêtreDéperditions::RechercheCelluleSuivanteHaut()
{
    rechercheHaut(true);
}

void FenêtreDéperditions::rechercheHaut(bool suiteBas)
{
    Grille& g = grilleCourante();
    const int r0 = g.ligneCourante(), c0 = g.colonneCourante();
    // Going up, just columns 5 and 6 are examined, with a check for narrower grids. On the second
    // tab the row found is kept but the column stays the current one.
    for (int r = r0; r >= 1; --r)
        for (int c : {5, 6})
            if (c < g.colonnes() && g.format(r, c).couleurFond != CouleursFeuille::SansSaisie) {
                g.fixeCellule(r, m_onglet == 1 ? c0 : c);
                return;
            }
    // Sans issue vers le haut, vers le bas ; la recherche vers le bas ne revient pas ici
    // une seconde fois.
    if (suiteBas)
        RechercheCelluleSuivanteBas();
    g.fixeColonneCourante(c0);
}

void FenêtreDéperditions::RechercheCelluleSuivanteBas()
{
    Grille& g = grilleCourante();
    const int r0 = g.ligneCourante(), c0 = g.colonneCourante(), k = g.colonnes();
    for (int r = r0; r < g.lignes(); ++r)
        for (int c = r == r0 ? c0 : 5; c <= k - 2; ++c)
            if (g.format(r, c).couleurFond == CouleursFeuille::Saisie) {
                g.fixeCellule(r, c);
                return;
            }
    // Passing false ends the chain: a last search upwards that finds nothing does not start the
    // downward one again, which would otherwise recurse without end on a grid with no input cell.
    rechercheHaut(false);
}
