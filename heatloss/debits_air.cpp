#include "heatloss/debits_air.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/valeurs_piece.h"

#include <array>

namespace {

const QString SansAirNeuf = QStringLiteral("Sans entrée d'air neuf : 0 m3/h");
const QString SimpleFlux = QStringLiteral("Ventilation simple flux : ");
const QString DébutDoubleFlux = QStringLiteral("Ventilation double flux (");
const QString FinPourcentage = QStringLiteral("%) : ");
const QString NaturelleUnVolume = QStringLiteral("Ventilation naturelle : 1 volume/h");
const QString NaturelleVolumes = QStringLiteral("Ventilation naturelle : %1 volumes/h");
const QString NaturelleManuelle = QStringLiteral("Ventilation naturelle: Saisie manuelle");
const QString SaisieManuelle = QStringLiteral("Saisie manuelle");

// Fins communes aux entrées simple et double flux, et leurs débits.
struct FinFlux {
    QString texte;
    double débit;
};
const std::array<FinFlux, 4>& finsFlux()
{
    static const std::array<FinFlux, 4> fins = {{
        {QStringLiteral("15 m3/h"), 15},
        {QStringLiteral("30 m3/h"), 30},
        {QStringLiteral("60 m3/h"), 60},
        {QStringLiteral("90 m3/h"), 90},
    }};
    return fins;
}

// Mode d'une fin d'entrée de flux (« 30 m3/h » ou « Saisie manuelle »).
ModeVentilation modeDeFin(const QString& fin, bool doubleFlux)
{
    ModeVentilation m;
    m.doubleFlux = doubleFlux;
    if (fin == SaisieManuelle) {
        m.reconnu = m.manuel = true;
        return m;
    }
    for (const FinFlux& f : finsFlux())
        if (fin == f.texte) {
            m.reconnu = true;
            m.débit = f.débit;
        }
    return m;
}

// Nature de paroi pour les sommes de surfaces : 0 murs extérieurs, 1 murs intérieurs,
// 2 planchers, 3 plafonds, 4 fenêtres et portes, -1 aucune.
int rangNature(const QString& nature)
{
    if (nature == NaturesParoi::MurExtérieur)
        return 0;
    if (nature == NaturesParoi::MurIntérieur)
        return 1;
    if (nature.startsWith(NaturesParoi::DébutPlancher))
        return 2;
    if (nature.startsWith(NaturesParoi::DébutPlafond))
        return 3;
    if (nature == NaturesParoi::Baie)
        return 4;
    return -1;
}

struct Perméabilité {
    QString entrée;
    std::array<double, 5> coefficients; // m³/h par m², dans l'ordre des natures
    QString niveau;
};

const std::array<Perméabilité, 4>& perméabilités()
{
    static const std::array<Perméabilité, 4> table = {{
        {EntréesPerméabilité().at(0), {0.9, 0.3, 0.3, 0.3, 1.2}, QStringLiteral("Médiocre")},
        {EntréesPerméabilité().at(1), {0.51, 0.17, 0.17, 0.17, 0.68}, QStringLiteral("Moyenne")},
        {EntréesPerméabilité().at(2), {0.18, 0.06, 0.06, 0.06, 0.24}, QStringLiteral("Bonne")},
        {EntréesPerméabilité().at(3), {0.06, 0.02, 0.02, 0.02, 0.08}, QStringLiteral("Très bonne")},
    }};
    return table;
}

} // namespace

QString PourcentageÉcrit(const QString& r)
{
    return r.trimmed().isEmpty() ? QStringLiteral("0") : r;
}

QStringList EntréesVentilation(const QString& r)
{
    QStringList fins;
    for (const FinFlux& f : finsFlux())
        fins << f.texte;
    fins << SaisieManuelle;
    QStringList e;
    e << SansAirNeuf;
    for (const QString& f : fins)
        e << SimpleFlux + f;
    for (const QString& f : fins)
        e << DébutDoubleFlux + PourcentageÉcrit(r) + FinPourcentage + f;
    e << NaturelleUnVolume;
    for (int n = 2; n <= 5; ++n)
        e << NaturelleVolumes.arg(n);
    e << NaturelleManuelle;
    return e;
}

ModeVentilation ModeDeVentilation(const QString& entrée)
{
    if (entrée == SansAirNeuf) {
        ModeVentilation m;
        m.reconnu = true;
        return m;
    }
    if (entrée.startsWith(SimpleFlux))
        return modeDeFin(entrée.mid(SimpleFlux.size()), false);
    if (entrée.startsWith(DébutDoubleFlux)) {
        // Le pourcentage écrit dans l'entrée peut dater d'un autre réglage : seul le genre
        // compte.
        const qsizetype fin = entrée.indexOf(FinPourcentage, DébutDoubleFlux.size());
        if (fin < 0)
            return {};
        return modeDeFin(entrée.mid(fin + FinPourcentage.size()), true);
    }
    ModeVentilation m;
    if (entrée == NaturelleManuelle) {
        m.reconnu = m.manuel = true;
        return m;
    }
    for (int n = 1; n <= 5; ++n)
        if (entrée == (n == 1 ? NaturelleUnVolume : NaturelleVolumes.arg(n))) {
            m.reconnu = true;
            m.volumes = n;
        }
    return m;
}

QString LibelléLigneVentilation(const QString& entrée)
{
    const QString parasiteSeul = QStringLiteral("entrée d'air parasite seule");
    const ModeVentilation mode = ModeDeVentilation(entrée);
    if (!mode.reconnu) {
        // Le recalcul ne compte alors aucun débit de ventilation.
        if (entrée.trimmed().isEmpty())
            return QStringLiteral("Aucune ventilation choisie : ") + parasiteSeul;
        return QStringLiteral("Ventilation inconnue (« %1 ») : ").arg(entrée.trimmed()) + parasiteSeul;
    }
    if (mode.manuel)
        return entrée + QStringLiteral(", entrée d'air parasite comprise");
    if (mode.débit == 0 && mode.volumes == 0) {
        // « Sans entrée d'air neuf : 0 m3/h » : le mode n'apporte rien, tout le débit montré
        // est l'air parasite.
        return entrée.section(QStringLiteral(" : "), 0, 0) + QStringLiteral(" : ") + parasiteSeul;
    }
    return entrée + QStringLiteral(", plus entrée d'air parasite");
}

void LecturePièceChamp(const QString& donnéesPièce, ValeursPièce& valeurs)
{
    // Le débit tapé revient aussi quand la pièce n'a pas de perte (sans site, ou une valeur
    // illisible) : il n'est jamais perdu, ni réécrit autrement qu'il a été tapé.
    if (const std::optional<QString> débit = Partie(donnéesPièce, 5); débit && !débit->trimmed().isEmpty())
        valeurs.débitAir = *débit;
}

DébitsAir CalculDébitsAir(const Grille& feuille, int première, int dernière, const RecueilIndexé& recueil,
                          ValeursPièce& valeurs, const QString& r, const QString& donnéesPièce,
                          DrapeauxTraitement& drapeaux, const QList<SurfaceAir>& parois)
{
    using namespace DispositionPertes;
    DébitsAir d;

    // Surfaces par nature : chaque surface compte une fois, à la première ligne du recueil
    // qui porte sa désignation.
    std::array<double, 5> surfaces{};
    const auto ajoute = [&](int ligne, double aire) {
        if (ligne < 0)
            return;
        const int rang = rangNature(recueil.nature(ligne));
        if (rang >= 0)
            surfaces[std::size_t(rang)] += aire;
    };
    for (int l = première; l <= dernière; ++l) {
        // Une paroi dont la ligne dit le Tau compte comme son type.
        const QString& désignation = feuille.texte(l, 0);
        int ligne = recueil.ligne(désignation);
        if (const QString type = ligne < 0 ? TextesPertes::TypeDeLaLigne(désignation) : désignation;
            type.size() != désignation.size())
            ligne = recueil.ligne(type);
        ajoute(ligne, ValeurSaisie(feuille.texte(l, PremièreColonneValeur)));
    }
    for (const SurfaceAir& s : parois)
        ajoute(recueil.ligne(s.désignation), s.aire);

    for (const Perméabilité& p : perméabilités())
        if (valeurs.perméabilité == p.entrée) {
            for (std::size_t i = 0; i < surfaces.size(); ++i)
                d.DébitParasite += p.coefficients[i] * surfaces[i];
            d.NiveauPerméabilité = p.niveau;
        }

    {
        // Le débit d'air réécrit ci-dessous ne doit pas relancer de recalcul.
        GardeDrapeau ignore(drapeaux.IgnoreEvénement, 1, 0);
        const ModeVentilation mode = ModeDeVentilation(valeurs.ventilation);
        const double facteur = mode.doubleFlux ? (100 - ValeurNumérique(r)) / 100 : 1;
        if (!mode.reconnu) {
            d.DébitVentilation = 0;
            d.FacteurVentilation = 1;
        } else if (mode.manuel) {
            LecturePièceChamp(donnéesPièce, valeurs);
            drapeaux.EtatTraitement = 3;
            QString tapé = valeurs.débitAir;
            tapé.remove(EspaceInsécable);
            d.DébitVentilation = ValeurNumérique(tapé);
            d.DébitParasite = 0;
            d.FacteurVentilation = facteur;
        } else {
            const double volume = ValeurNumérique(feuille.texte(LigneVolume, PremièreColonneValeur));
            d.DébitVentilation = mode.volumes > 0 ? mode.volumes * volume : mode.débit;
            d.FacteurVentilation = facteur;
            valeurs.débitAir = NombreEnTexteSimple(EnSimple(d.DébitVentilation + d.DébitParasite));
        }
        if (drapeaux.EtatTraitement == 3)
            drapeaux.EtatTraitement = 0; // le débit tapé garde son texte
        else
            valeurs.débitAir = DébitAirAffiché(valeurs.débitAir);
    }
    return d;
}
