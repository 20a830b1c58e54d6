// Ce que fait un choix dans la liste flottante de la feuille des déperditions : une ligne
// du site, l'étanchéité à l'air (ligne 8), le mode de la ligne de ventilation ou la paroi
// d'une ligne de perte codée.

#include "heatloss/fenetre_deperditions.h"

#include "core/drapeaux_traitement.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/evaluation_feuille.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/feuille_piece.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/services_site.h"
#include "heatloss/site.h"
#include "heatloss/valeurs_piece.h"

using namespace DispositionPertes;

void FenêtreDéperditions::choixListe(int position)
{
    DrapeauxTraitement& d = m_plan.drapeaux;
    if (d.absorbeÉvénement())
        return;
    if (m_onglet != 0 || position < 0 || position >= m_liste.entrées.size())
        return;
    m_liste.choix = position;
    const QString choix = m_liste.entrées.at(position);
    Grille& f = m_déperditions.FeuilleDéperditions();
    // Le choix va à la cellule pour laquelle la liste est ouverte, même quand la cellule
    // courante a bougé depuis.
    if (m_liste.visible && f.contient(m_liste.ligne, m_liste.colonne))
        f.fixeCellule(m_liste.ligne, m_liste.colonne);
    const int r = f.ligneCourante(), c = f.colonneCourante();
    const QString code = f.texte(r, ColonneDonnées);
    if (r == LigneÉtanchéité) {
        choixÉtanchéité(position, choix);
    } else if (code.startsWith(CodesPertes::DébutVentilation) && c < PremièreColonneValeur
               && r > LigneEntêteParois) {
        choixVentilation(r, position, choix);
    } else if (code.startsWith(CodesPertes::DébutParoi) && c < PremièreColonneValeur && r > LigneEntêteParois) {
        choixParoi(r, position, choix);
    } else if (r >= LigneRégion && r <= LigneCommune) {
        m_liste.visible = false;
        if (m_services.choixSite) {
            m_services.choixSite(choix);
        } else {
            ServicesSite site = servicesSite();
            ChoixSite(m_déperditions, d, choix, site);
        }
    } else {
        // Ni une ligne du site, ni une ligne codée (une ligne du recalcul d'une pièce, par
        // exemple) : le choix ne veut rien dire ici.
        m_liste.visible = false;
    }
}

void FenêtreDéperditions::échappeListe()
{
    m_liste.visible = false;
    m_liste.focus = false;
}

void FenêtreDéperditions::abandonneÉdition()
{
    échappeListe();
    m_boîte.visible = false;
    m_boîte.focus = false;
    m_boîte.texte = m_déperditions.FeuilleDéperditions().texteCourant();
}

void FenêtreDéperditions::choixÉtanchéité(int position, const QString& choix)
{
    Grille& f = m_déperditions.FeuilleDéperditions();
    if (montrePièce()) {
        // La perméabilité de la pièce montrée devient la sienne, comme dans son dialogue :
        // son air parasite, son total et ce qu'elle garde sont recalculés.
        m_liste.visible = false;
        m_boîte.visible = false;
        if (!ChangePerméabilitéPièce(m_plan, m_plan.ObjetSélectionné, m_valeurs, position)) {
            m_messages.information(QStringLiteral("L'enregistrement de la pièce n° %1 ne se lit pas : sa "
                                                  "perméabilité à l'air ne peut pas changer.")
                                       .arg(m_plan.ObjetSélectionné),
                                   IcôneMessage::Exclamation, Titre());
            return;
        }
        const int colonne = f.colonneCourante();
        ÉcritPerméabilitéDansFeuille(f, m_valeurs.perméabilité);
        recalcule();
        // Le recalcul écrit ses lignes jusqu'au total : la cellule courante revient sur la
        // perméabilité choisie.
        f.fixeCellule(LigneÉtanchéité, colonne);
        return;
    }
    ÉcritGroupe(f, LigneÉtanchéité, PremièreColonneValeur, DernièreColonneValeur, choix,
                AlignementCellule::GaucheCentre, false);
    CalculVentilation(f, pourcentageRécupération(), m_messages);
    m_liste.visible = false;
    f.fixeLigneCourante(LigneLongueur);
    PositionText1();
    m_boîte.texte = f.texte(LigneLongueur, PremièreColonneValeur);
    m_boîte.visible = true;
    m_boîte.focus = true;
}

void FenêtreDéperditions::choixVentilation(int r, int position, const QString& choix)
{
    Grille& f = m_déperditions.FeuilleDéperditions();
    // Dimensions de la pièce d'abord, pour les lignes que la feuille montre (les lignes de
    // la longueur, de la largeur et de la hauteur sont cachées : on ne peut pas les remplir).
    const QList<std::pair<int, QString>> dimensions = {
        {LigneLongueur, QStringLiteral("La longueur du local doit être saisie.")},
        {LigneLargeur, QStringLiteral("La largeur du local doit être saisie.")},
        {LigneHauteur, QStringLiteral("La HauteurSP du local doit être saisie.")},
    };
    for (const auto& [ligne, message] : dimensions) {
        if (f.ligneCachée(ligne) || ValeurNumérique(f.texte(ligne, PremièreColonneValeur + 1)) != 0)
            continue;
        m_messages.affiche(message, BoutonsMessage::Ok, IcôneMessage::Critique, QStringLiteral("Vestrane."));
        m_liste.visible = false;
        montreBoîteSur(ligne, PremièreColonneValeur);
        return;
    }
    ÉcritGroupe(f, r, 0, DernièreColonneLibellé, choix, AlignementCellule::DroiteCentre, false);
    f.fixeTexte(r, ColonneDonnées, CodesPertes::VentilationSimple);
    const auto colore = [&](Couleur couleur) {
        f.format(r, PremièreColonneValeur).couleurFond = couleur;
        f.format(r, PremièreColonneValeur + 1).couleurFond = couleur;
    };
    const double volume = ValeurNumérique(f.texte(LigneVolume, PremièreColonneValeur + 1));
    if (position == 0) {
        colore(CouleursFeuille::Saisie);
        f.fixeColonneCourante(PremièreColonneValeur + 1);
    } else {
        if (position == 1) {
            if (volume > 0)
                for (int c : {PremièreColonneValeur, PremièreColonneValeur + 1})
                    f.fixeTexte(r, c, f.texte(LigneVolume, PremièreColonneValeur + 1));
            colore(CouleursFeuille::SansSaisie);
        } else if (position == 2) {
            if (volume > 0) {
                QString v = f.texte(LigneVolume, PremièreColonneValeur + 1);
                const QString moitié = FormatMasque(ValeurSaisie(v) / 2, MasquesPertes::Surface);
                for (int c : {PremièreColonneValeur, PremièreColonneValeur + 1})
                    f.fixeTexte(r, c, moitié);
                colore(CouleursFeuille::SansSaisie);
            }
        } else {
            colore(CouleursFeuille::SansSaisie);
            CalculVentilation(f, pourcentageRécupération(), m_messages);
        }
        CalculDéperditions(f, m_messages);
        f.fixeCellule(r - 2, PremièreColonneValeur + 1);
    }
    m_boîte.texte = f.texte(f.ligneCourante(), PremièreColonneValeur);
    PositionText1();
    m_boîte.visible = true;
    m_boîte.focus = true;
    m_liste.visible = false;
}

void FenêtreDéperditions::choixParoi(int r, int position, const QString& choix)
{
    Grille& f = m_déperditions.FeuilleDéperditions();
    ÉcritGroupe(f, r, 0, DernièreColonneLibellé, choix, AlignementCellule::DroiteCentre, false);
    // La paroi offerte à cette position de la liste ; b vaut 1 (la feuille ne le saisit pas).
    if (position < m_paroisOffertes.size()) {
        const Grille& recueil = m_déperditions.RecueilParois();
        const int l = m_paroisOffertes.at(position);
        if (recueil.texte(l, 1) == choix)
            f.fixeTexte(r, ColonneDonnées, CodesPertes::DébutParoi + recueil.texte(l, 2) + QStringLiteral("-1.00"));
    }
    m_liste.visible = false;
    if (f.texte(r + 1, 1) == QStringLiteral("Ventilation")) {
        const bool avant = f.redessin;
        f.redessin = false;
        f.ajouteLigne(QString(), r + 1);
        const int nouvelle = r + 1;
        f.fixeHauteurLigne(nouvelle, HauteurLigneListe);
        f.fixeHauteurLigne(f.lignes() - 1, HauteurLigneListe);
        f.fixeFusionLigne(nouvelle, true);
        f.fixeFusionLigne(f.lignes() - 1, true);
        ÉcritGroupe(f, nouvelle, 0, DernièreColonneLibellé, QStringLiteral(" "), AlignementCellule::DroiteCentre, false);
        ÉcritGroupe(f, nouvelle, 5, 6, QStringLiteral("  "), AlignementCellule::DroiteCentre, false);
        ÉcritGroupe(f, nouvelle, 7, ColonneDonnées, QStringLiteral("   "), AlignementCellule::DroiteCentre, false);
        for (int c = 0; c <= 6; ++c)
            f.format(nouvelle, c).couleurFond = CouleursFeuille::Saisie;
        for (int c = 7; c <= ColonneDonnées; ++c)
            f.format(nouvelle, c).couleurFond = CouleursFeuille::SansSaisie;
        f.fixeTexte(nouvelle, ColonneDonnées, CodesPertes::ParoiVide);
        f.redessin = avant;
    }
    montreBoîteSur(r, PremièreColonneValeur + 1);
}
