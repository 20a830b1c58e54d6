/*
 * Writes the data files for heated floors under a given folder: a grid of materials with their
 * conductivities, one text file per tube material, and one file per floor build-up. The constant
 * tables supply the values, and floors name their materials instead of repeating conductivities,
 * so the floor files and the materials grid draw on the same figures. ÉcritDonnéesPlanchers checks
 * each floor's material names, lays its layers out on a sheet, has the resistances calculated and
 * saves it only if that calculation completes. The materials grid and the tube files follow once
 * all floors have succeeded. The first failure stops the run, and files already written stay in
 * place.
 */
#include "tools/donnees_planchers/donnees_planchers.h"

#include "core/fichier_grille.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/resistances_plancher.h"

#include <QDir>
#include <QList>

#include <cmath>
#include <numbers>

namespace {

// --- Recueil des matériaux -----------------------------------------------------------------

struct Matériau {
    const char* nom;
    // Kept as text so that it is written exactly as typed: "2.0" and "0.20" keep their trailing
    // zeros.
    const char* conductivité; // W/(m.K)
    const char* source;
};

const char* const Iso10456 = "NF EN ISO 10456, tableau 3";
const char* const Usuelle = "Valeur usuelle (voir SOURCES.md)";
const char* const Classe = "Classe de conductivité certifiée";

// The name is the key that floor layers use to find a conductivity, so renaming an entry means
// renaming it in the floor tables too. The order here is the row order of the materials grid.
const Matériau Matériaux[] = {
    {"Chape ciment", "1.2", Usuelle},
    {"Chape ciment dense", "1.4", Usuelle},
    {"Chape anhydrite (sulfate de calcium)", "1.2", Usuelle},
    {"Mortier de pose", "1.15", Usuelle},
    {"Béton 1800 kg/m³", "1.15", Iso10456},
    {"Béton 2000 kg/m³", "1.35", Iso10456},
    {"Béton 2200 kg/m³", "1.65", Iso10456},
    {"Béton plein 2400 kg/m³", "2.0", Iso10456},
    {"Béton armé (1 % d'acier)", "2.3", Iso10456},
    {"Béton armé (2 % d'acier)", "2.5", Iso10456},
    {"Carrelage céramique ou grès cérame", "1.3", Iso10456},
    {"Marbre", "3.5", Iso10456},
    {"Granit", "2.8", Iso10456},
    {"Grès (pierre)", "2.3", Iso10456},
    {"Ardoise", "2.2", Iso10456},
    {"Pierre calcaire dure", "1.7", Iso10456},
    {"Parquet chêne (bois dur 700 kg/m³)", "0.18", Iso10456},
    {"Parquet résineux (500 kg/m³)", "0.13", Iso10456},
    {"Sol stratifié", "0.17", Usuelle},
    {"Revêtement plastique (PVC)", "0.20", Iso10456},
    {"Linoléum", "0.17", Iso10456},
    {"Caoutchouc", "0.17", Iso10456},
    {"Moquette", "0.06", Iso10456},
    {"Liège (dalles de sol)", "0.065", Iso10456},
    {"Sous-couche liège", "0.05", Iso10456},
    {"Liège expansé (panneau isolant)", "0.045", Usuelle},
    {"Polystyrène expansé PSE - lambda 0.040", "0.040", Classe},
    {"Polystyrène expansé PSE - lambda 0.035", "0.035", Classe},
    {"Polystyrène extrudé XPS - lambda 0.035", "0.035", Classe},
    {"Polystyrène extrudé XPS - lambda 0.029", "0.029", Classe},
    {"Polyuréthane PUR/PIR - lambda 0.028", "0.028", Classe},
    {"Polyuréthane PUR/PIR - lambda 0.022", "0.022", Classe},
    {"Laine minérale - lambda 0.040", "0.040", Classe},
    {"Laine minérale - lambda 0.035", "0.035", Classe},
};

// Exact, case-sensitive search where the first match wins, so a second entry with the same name
// would never be reached. An empty result means the name is unknown; ÉcritDonnéesPlanchers relies
// on this, so no table entry may have an empty conductivity.
QString Conductivité(const QString& nom)
{
    for (const Matériau& m : Matériaux) {
        if (QString::fromUtf8(m.nom) == nom)
            return QString::fromUtf8(m.conductivité);
    }
    return {};
}

bool ÉcritRecueil(const QString& dossier, QString* erreur)
{
    const int n = int(std::size(Matériaux));
    // Two more rows than there are materials: the 34 entries fill rows 0 to 33, and rows 34 and 35
    // are formatted but left without text.
    Grille g(n + 2, 3, 0, 0);
    for (int l = 0; l < g.lignes(); ++l) {
        g.fixeHauteurLigne(l, 315);
        for (int c = 0; c < 3; ++c) {
            FormatCellule& f = g.format(l, c);
            f.alignement = c == 1 ? AlignementCellule::CentreCentre : AlignementCellule::GaucheCentre;
        }
    }
    for (int l = 0; l < n; ++l) {
        g.fixeTexte(l, 0, QString::fromUtf8(Matériaux[l].nom));
        g.fixeTexte(l, 1, QString::fromUtf8(Matériaux[l].conductivité));
        g.fixeTexte(l, 2, QString::fromUtf8(Matériaux[l].source));
    }
    g.fixeLargeurColonne(0, 6000);
    g.fixeLargeurColonne(1, 1200);
    g.fixeLargeurColonne(2, 4800);
    g.barresDéfilement = 2;
    g.fixeCellule(0, 0);
    return EnregistreFichierGrille(dossier + QStringLiteral("/Planchers-Composants.txt"), g, {}, erreur);
}

// --- Tubes -----------------------------------------------------------------------------

struct Tube {
    const char* désignation; // diamètres intérieur / extérieur nominaux
    double d, e;             // diamètre extérieur, épaisseur (mm)
    // Zero means that the inside diameter is to be derived from d and e; a positive value takes
    // precedence over that calculation.
    double di = 0;           // diamètre intérieur quand il n'est pas d − 2e
};

struct MatièreTube {
    // Becomes the file name in the Tubes folder, without its extension, so it must not contain a
    // path separator.
    const char* fichier;
    const char* conductivité;
    const char* norme;
    QList<Tube> tubes;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QList<MatièreTube>& Matières()
{
    static const QList<MatièreTube> m = {
        {"Polyéthylène", "0.35", "NF EN ISO 15875",
         {{"10/14", 14, 2.0}, {"12/16", 16, 2.0}, {"12.4/16", 16, 1.8}, {"13/16", 16, 1.5}, {"13/17", 17, 2.0},
          {"16/20", 20, 2.0}, {"20.4/25", 25, 2.3}}},
        {"PE-RT", "0.40", "NF EN ISO 22391", {{"12/16", 16, 2.0}, {"13/17", 17, 2.0}, {"16/20", 20, 2.0}}},
        {"Multicouche", "0.43", "NF EN ISO 21003",
         {{"12/16", 16, 2.0}, {"14/18", 18, 2.0}, {"16/20", 20, 2.0}, {"20/26", 26, 3.0}}},
        {"Cuivre", "380", "NF EN 1057",
         {{"8/10", 10, 1.0}, {"10/12", 12, 1.0}, {"12/14", 14, 1.0}, {"13/15", 15, 1.0}, {"14/16", 16, 1.0},
          {"16/18", 18, 1.0}, {"20/22", 22, 1.0}}},
        {"Acier noir", "50", "NF EN 10255 série moyenne",
         {{"12/17", 17.2, 2.3}, {"15/21", 21.3, 2.6}, {"20/27", 26.9, 2.6}}},
    };
    return m;
}

QString Nombre(double v)
{
    return NombreEnTexte(v);
}

bool ÉcritTubes(const QString& dossier, QString* erreur)
{
    for (const MatièreTube& m : Matières()) {
        // A new writer for each material, so every file starts with its own header line and holds
        // only its own tubes.
        ÉcritureSéquentielle e;
        // Trois valeurs de tête réservées, puis la conductivité de la matière.
        e.ligneEntier(0).ligneEntier(0).ligneEntier(0).brut(QString::fromUtf8(m.conductivité)).finLigne();
        for (const Tube& t : m.tubes) {
            // The designation is only nominal and does not enter the calculation. Steel "12/17" is
            // 17.2 mm outside with a 2.3 mm wall, which gives 17.2 - 4.6 = 12.6 mm inside, not 12.
            const double di = t.di > 0 ? t.di : t.d - 2 * t.e;
            // The bore area in mm² over one metre of tube gives cm³, hence the division by 1000 to
            // get litres. For a 12 mm bore: 0.7854 x 144 / 1000 = 0.113 l/m.
            const double contenance = std::numbers::pi / 4 * di * di / 1000; // l/m
            // Eight fields whose position carries their meaning. The seventh is deliberately an
            // empty string: dropping it would move the standard into its place.
            const QStringList champs = {QString::fromUtf8(t.désignation),
                                        Nombre(t.d) + QStringLiteral(" x ") + Nombre(t.e),
                                        Nombre(t.d),
                                        Nombre(t.e),
                                        Nombre(di),
                                        FormatMasque(contenance, QStringLiteral("0.000")),
                                        QString(),
                                        QString::fromUtf8(m.norme)};
            // join puts tabs only between fields; the added one ends the last field with a tab as
            // well.
            e.ligneTexte(champs.join(u'\t') + u'\t');
        }
        if (!EnregistreFichier(dossier + QStringLiteral("/Tubes/") + QString::fromUtf8(m.fichier) + QStringLiteral(".txt"),
                               e.octets(), erreur))
            return false;
    }
    return true;
}

// --- Bibliothèque des planchers ------------------------------------------------------------

struct Couche {
    // Must match a name in Matériaux character for character, otherwise the whole run stops with
    // an error.
    const char* matériau;
    double épaisseur; // m
};

struct Plancher {
    // Used twice: as the header value of the sheet and as the first folder level of the saved
    // file.
    const char* position;
    const char* revêtement;
    // Becomes the file name, so it must be unique within its position and covering folders and
    // contain no slash. Material names such as "Béton plein 2400 kg/m³" may contain one because
    // they never enter a path.
    const char* nom;
    QList<Couche> dessus;  // depuis l'axe des tubes vers le haut
    QList<Couche> dessous; // depuis l'axe vers le bas
};

const char* const Intermédiaire = "Intermédiaire entre locaux chauffés";
const char* const TerrePlein = "Sur terre plein";
const char* const SousSol = "Sur sous-sol non chauffé";
const char* const Porche = "Sur porche extérieur";
const char* const Terrasse = "Sous terrasse extérieure";

// Short names for the materials used most in the floor table; their text has to stay identical to
// the entries in Matériaux.
const char* const Chape = "Chape ciment";
const char* const Anhydrite = "Chape anhydrite (sulfate de calcium)";
const char* const Mortier = "Mortier de pose";
const char* const Carrelage = "Carrelage céramique ou grès cérame";
const char* const DalleArmée = "Béton armé (1 % d'acier)";
const char* const Dallage = "Béton plein 2400 kg/m³";
const char* const PSE35 = "Polystyrène expansé PSE - lambda 0.035";
const char* const XPS29 = "Polystyrène extrudé XPS - lambda 0.029";
const char* const PUR22 = "Polyuréthane PUR/PIR - lambda 0.022";

const QList<Plancher>& Planchers()
{
    // Layers below the tube axis shared by several floors. Each floor takes its own copy of the
    // list, so the static table does not depend on this local variable.
    const QList<Couche> intermédiaire = {{Chape, 0.010}, {PSE35, 0.030}, {DalleArmée, 0.200}};
    // Layer thicknesses are in metres, while the floor names mostly quote millimetres: "PSE 30" is
    // 0.030. The slab under the terrace is quoted in centimetres: "Dalle 20" is 0.160 above the
    // axis plus 0.040 below it. The names are plain text, so changing a thickness means correcting
    // the name by hand.
    static const QList<Plancher> p = {
        {Intermédiaire, "Carrelage", "Carrelage 10 - chape 50 - PSE 30",
         {{Chape, 0.050}, {Mortier, 0.005}, {Carrelage, 0.010}}, intermédiaire},
        {Intermédiaire, "Carrelage", "Carrelage 10 - chape anhydrite 45 - PSE 30",
         {{Anhydrite, 0.045}, {Mortier, 0.005}, {Carrelage, 0.010}},
         {{Anhydrite, 0.010}, {PSE35, 0.030}, {DalleArmée, 0.200}}},
        {Intermédiaire, "Parquet", "Parquet chêne 14 - chape 50 - PSE 30",
         {{Chape, 0.050}, {"Sous-couche liège", 0.003}, {"Parquet chêne (bois dur 700 kg/m³)", 0.014}}, intermédiaire},
        {Intermédiaire, "Parquet", "Stratifié 8 - chape 50 - PSE 30",
         {{Chape, 0.050}, {"Sous-couche liège", 0.002}, {"Sol stratifié", 0.008}}, intermédiaire},
        {Intermédiaire, "Moquette", "Moquette 6 - chape 50 - PSE 30", {{Chape, 0.050}, {"Moquette", 0.006}},
         intermédiaire},
        {Intermédiaire, "Revêtement plastique", "PVC 3 - chape 50 - PSE 30",
         {{Chape, 0.050}, {"Revêtement plastique (PVC)", 0.003}}, intermédiaire},
        {TerrePlein, "Carrelage sur terre-plein", "Carrelage 10 - chape 65 - PUR 80 - terre-plein",
         {{Chape, 0.065}, {Mortier, 0.005}, {Carrelage, 0.010}}, {{Chape, 0.010}, {PUR22, 0.080}, {Dallage, 0.120}}},
        {TerrePlein, "Carrelage sur terre-plein", "Carrelage 10 - chape 50 - XPS 100 - terre-plein",
         {{Chape, 0.050}, {Mortier, 0.005}, {Carrelage, 0.010}}, {{Chape, 0.010}, {XPS29, 0.100}, {Dallage, 0.120}}},
        {TerrePlein, "Parquet sur terre-plein", "Parquet chêne 14 - chape 50 - PUR 80 - terre-plein",
         {{Chape, 0.050}, {"Sous-couche liège", 0.003}, {"Parquet chêne (bois dur 700 kg/m³)", 0.014}},
         {{Chape, 0.010}, {PUR22, 0.080}, {Dallage, 0.120}}},
        {SousSol, "Carrelage sur sous-sol", "Carrelage 10 - chape 50 - PSE 80 - sous-sol",
         {{Chape, 0.050}, {Mortier, 0.005}, {Carrelage, 0.010}}, {{Chape, 0.010}, {PSE35, 0.080}, {DalleArmée, 0.200}}},
        {Porche, "Carrelage sur porche", "Carrelage 10 - chape 50 - PUR 100 - porche",
         {{Chape, 0.050}, {Mortier, 0.005}, {Carrelage, 0.010}}, {{Chape, 0.010}, {PUR22, 0.100}, {DalleArmée, 0.200}}},
        {Terrasse, "Plafond sous terrasse", "Dalle 20 - PUR 100 - plafond sous terrasse",
         {{DalleArmée, 0.160}, {PUR22, 0.100}}, {{DalleArmée, 0.040}}},
    };
    return p;
}

// Expects material names already checked by the caller, since an unknown one would leave an empty
// conductivity cell. erreur must point to a string, because the calculation failure writes to it
// without a test.
bool ÉcritPlancher(const QString& dossier, const Plancher& p, QString* erreur)
{
    using namespace FeuilleCouches;
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    ÉcritValeurEnTête(f, LignePosition, QString::fromUtf8(p.position));
    auto pose = [&](int ligne, const Couche& c) {
        const QString nom = QString::fromUtf8(c.matériau);
        f.fixeTexte(ligne, ColonneMatériau, nom);
        f.fixeTexte(ligne, ColonneÉpaisseur, FormatMasque(c.épaisseur, QStringLiteral("#0.000")));
        f.fixeTexte(ligne, ColonneConductivité, Conductivité(nom));
    };
    // Row numbers decrease upwards from the axis. With screed, mortar and tiles above the tubes,
    // the screed goes on LigneAxe - 1, the mortar on LigneAxe - 2 and the tiles on LigneAxe - 3.
    // Layers below mirror this from LigneAxe + 1.
    for (int i = 0; i < p.dessus.size(); ++i)
        pose(LigneAxe - 1 - i, p.dessus.at(i));
    for (int i = 0; i < p.dessous.size(); ++i)
        pose(LigneAxe + 1 + i, p.dessous.at(i));
    // The calculation acts as a check before saving: only its completion status and message are
    // used here, and a floor that does not complete produces no file.
    const RésultatRésistances r = CalculRésistance(f);
    if (r.fin != RésultatRésistances::Fin::Complet) {
        *erreur = QStringLiteral("Le plancher « %1 » ne se calcule pas : %2").arg(QString::fromUtf8(p.nom), r.indication);
        return false;
    }
    const QString chemin = dossier + QStringLiteral("/Planchers Chauffants/") + QString::fromUtf8(p.position) + u'/'
        + QString::fromUtf8(p.revêtement) + u'/' + QString::fromUtf8(p.nom) + QStringLiteral(".txt");
    return EnregistreFichier(chemin, ÉcritFichierRevêtement(LignesCouches(f)), erreur);
}

} // namespace

bool ÉcritDonnéesPlanchers(const QString& dossier, QString* erreur)
{
    for (const Plancher& p : Planchers()) {
        // Both sides of the floor are checked before it is laid out, so the error names the
        // missing material instead of surfacing later as a failed calculation.
        for (const QList<Couche>* côté : {&p.dessus, &p.dessous})
            for (const Couche& c : *côté)
                if (Conductivité(QString::fromUtf8(c.matériau)).isEmpty()) {
                    *erreur = QStringLiteral("Matériau inconnu : %1").arg(QString::fromUtf8(c.matériau));
                    return false;
                }
        if (!ÉcritPlancher(dossier, p, erreur))
            return false;
    }
    // The && skips the tube files when the materials grid cannot be saved, so erreur keeps the
    // message of the first failure.
    return ÉcritRecueil(dossier, erreur) && ÉcritTubes(dossier, erreur);
}
