/*
 * Fills the two-column property grid for one surface from the top down, with a row counter that
 * advances as lines are written. Measurements come from the contour in the working copy; the name,
 * temperature and grid step from the room's record; the loss and air values from its separate data
 * text; the site from the loss sheet. Some lines depend on the room, so rows below the area have
 * no fixed number. The plan's colour and selected object can change on the way.
 */
#include "identification/proprietes_piece.h"

#include "core/contour_piece.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/nombres_illisibles.h"
#include "identification/etat_piece.h"

#include <QLineF>

#include <algorithm>

namespace {

constexpr double CouleurSurface = 2330219;

QString EnMètres(double valeur)
{
    QString t = FormatMasque(valeur, QStringLiteral("###,##0.00"));
    t.replace(u',', u'.');
    return t;
}

} // namespace

void ProprietesSurface(ModèlePlan& plan, int k, Grille& g, const Grille& feuille,
                       const QList<EnregistrementPlanchersIni>& planchers, const std::function<void()>& recalcule)
{
    if (k < 1 || k >= plan.nombreEmplacements() || plan.ObjetType.at(k).texte() != QStringLiteral("Surface"))
        return;
    if (!(plan.ObjetCouleur.at(k) == Valeur(CouleurSurface)))
        plan.ObjetCouleur[k] = Valeur(CouleurSurface);

    const QList<CôtéPièce> côtés = CôtésCopieTravail(plan);
    double périmètre = 0;
    for (const CôtéPièce& c : côtés)
        périmètre += QLineF(c.début, c.fin).length();
    // Contour coordinates count hundredths of a metre: a 400 by 300 rectangle sums to 1400, shown
    // as 14 m.
    périmètre /= 100;

    const QString enregistrement = plan.ObjetPièce.at(k);
    const QString nom = NomMontré(Champ(enregistrement, ChampPièce::Nom).value_or(QString()));
    const QString pas = Champ(enregistrement, ChampPièce::PasPose).value_or(QString());
    const QString température = Champ(enregistrement, ChampPièce::Température).value_or(QString());

    if (plan.ObjetPièceDonnées.at(k).isEmpty())
        return;
    const int colonnes = g.colonnes();
    if (colonnes < 2)
        return;
    // Held in a named variable until the function returns, so that it covers the writes below.
    DessinSuspendu suspendu(g);
    g.videTextes();
    int l = 0;
    const auto ligne = [&](const QString& libellé, const QString& valeur) {
        // Lines that would fall beyond the last row are dropped, and l stays put.
        if (l >= g.lignes())
            return;
        g.fixeTexte(l, 0, libellé);
        g.fixeTexte(l, 1, valeur);
        ++l;
    };
    ligne(QStringLiteral("Propriétés :"), QString());
    ligne(LibellesProprietes::Nom, nom);
    ligne(QStringLiteral("Périmètre (m)"), EnMètres(périmètre));
    const double aire = AireSurface(côtés);
    // l is 3 here, and the volume line reads the area back from cell (3, 1): a line inserted above
    // would make it read another value.
    EcritAireSurface(g, l++, aire);

    plan.ObjetSélectionné = qint16(k);
    const IndexParois parois(plan);
    const std::optional<double> h = HauteurMoyennePièce(plan, parois, SommetsPièce(plan.CourantX1.texte(), plan.CourantY1.texte()),
                                                        HauteurDuMurQuiCompte);
    // No height, or a height of 0, drops the volume, permeability and ventilation lines, and the
    // rows that follow move up.
    const bool murs = h && *h != 0;
    if (murs)
        ligne(QStringLiteral("Volume (m³)"), TexteVolume(g.texte(3, 1), *h));
    ligne(LibellesProprietes::Température, température);

    // Une perte gardée entre 0 et 2 W est celle d'un calcul qui n'a pas abouti : la pièce
    // est recalculée avant d'être montrée.
    {
        QString perte = Partie(plan.ObjetPièceDonnées.at(k), 1).value_or(QString());
        perte.remove(QChar(0x00A0));
        const double p = ValeurNumérique(perte);
        if (p > 0 && p < 2 && plan.drapeaux.RemplissageEnCours == 0 && recalcule)
            recalcule();
    }
    // Read again at this point because recalcule may have rewritten the data: a copy taken before
    // it would show the old loss.
    const QString données = plan.ObjetPièceDonnées.at(k);
    ligne(LibellesProprietes::Pertes, Partie(données, 1).value_or(QString()));
    if (murs) {
        const QString perméabilité = Partie(données, 2).value_or(QString());
        const qsizetype deuxPoints = perméabilité.indexOf(u':');
        // Skips the colon and the character after it: in "Niveau : 1.2" the colon is at index 7
        // and mid(9) gives "1.2". Without a colon the line is still written, with no value.
        ligne(LibellesProprietes::Perméabilité, deuxPoints < 0 ? QString() : perméabilité.mid(deuxPoints + 2));
        ligne(LibellesProprietes::Ventilation, Partie(données, 5).value_or(QString()));
    }
    // Le type de plancher chauffant tel qu'on l'a choisi dans le dialogue de la pièce (le
    // nom de son fichier), une ligne par plancher de l'étude qui le porte ; quand plusieurs
    // le portent, chacun dit en plus son dossier, pour que deux lignes ne se lisent pas
    // pareil.
    const QString typePlancher = Partie(données, 4).value_or(QString());
    const auto porteLeType = [&typePlancher](const EnregistrementPlanchersIni& e) { return e.nom() == typePlancher; };
    const bool plusieurs = std::count_if(planchers.begin(), planchers.end(), porteLeType) > 1;
    for (const EnregistrementPlanchersIni& e : planchers)
        if (porteLeType(e))
            ligne(QStringLiteral("Sol"), plusieurs ? e.nom() + QStringLiteral(" (") + e.revêtement + u')' : e.nom());
    ligne(LibellesProprietes::PasGrille, pas);
    ++l;
    // Label i goes with sheet row LigneRégion + i, so the labels must keep the order of those
    // rows.
    for (int i = 0; i < int(std::size(LibellesProprietes::Site)); ++i)
        ligne(LibellesProprietes::Site[i], feuille.texte(DispositionPertes::LigneRégion + i, LibellesProprietes::ColonneSite));
    for (int r = 1; r < g.lignes(); ++r)
        for (int c = 0; c <= 1; ++c)
            g.format(r, c).alignement = AlignementCellule::DroiteCentre;
}
