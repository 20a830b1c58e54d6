// Écrit la bibliothèque générale des parois livrée, data/« Bibliothèque Parois.txt » : chaque
// bloc est posé par le modèle de sa nature, ses couches sont écrites comme le ferait
// l'utilisateur, puis le bloc est calculé par le calcul du programme lui-même.
//
//   genere_bibliotheque_parois <chemin du fichier>
//
// Les valeurs (conductivités, masses volumiques, capacités thermiques, résistances
// superficielles et de lame d'air, conductivité du sol) et leurs sources sont dans
// data/SOURCES.md.

#include "core/fichier_grille.h"
#include "core/messages.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/liste_feuille_u.h"
#include "walls/services_feuille_u.h"
#include "walls/types_paroi.h"

#include <QCoreApplication>
#include <QList>
#include <QTextStream>

namespace {

struct Matériau {
    QString nom;
    QString lambda;
    QString données; // « masse volumique£capacité thermique£μ£ », vide quand la source n'en donne pas
};

// Conductivités de calcul et données des matériaux (sources : data/SOURCES.md).
const Matériau EnduitCiment{QStringLiteral("Enduit de mortier ciment-sable"), QStringLiteral("1.0"),
                            QStringLiteral("1800£1000£10£")};
const Matériau Chape{QStringLiteral("Chape de mortier ciment-sable"), QStringLiteral("1.0"),
                     QStringLiteral("1800£1000£10£")};
const Matériau Béton{QStringLiteral("Béton plein"), QStringLiteral("2.0"), QStringLiteral("2400£1000£80£")};
const Matériau Plâtre{QStringLiteral("Plaque de plâtre"), QStringLiteral("0.25"), QStringLiteral("900£1000£10£")};
const Matériau OSB{QStringLiteral("Panneau de lamelles minces orientées (OSB)"), QStringLiteral("0.13"),
                   QStringLiteral("650£1700£50£")};
const Matériau Carrelage{QStringLiteral("Carrelage en grès cérame"), QStringLiteral("1.3"), QString()};
const Matériau BlocCreux{QStringLiteral("Bloc creux en béton de granulats courants (conductivité équivalente)"),
                         QStringLiteral("1.05"), QString()};
const Matériau BriquePleine{QStringLiteral("Brique pleine en terre cuite"), QStringLiteral("0.80"), QString()};
const Matériau BétonCellulaire{QStringLiteral("Béton cellulaire autoclavé, 400 kg/m³"), QStringLiteral("0.11"),
                               QString()};
const Matériau Laine035{QStringLiteral("Laine minérale, 0.035 W/(m.K)"), QStringLiteral("0.035"), QString()};
const Matériau Laine040{QStringLiteral("Laine minérale en rouleau, 0.040 W/(m.K)"), QStringLiteral("0.040"), QString()};
const Matériau Laine032{QStringLiteral("Laine minérale, 0.032 W/(m.K)"), QStringLiteral("0.032"), QString()};
const Matériau PSE{QStringLiteral("Polystyrène expansé (PSE), 0.038 W/(m.K)"), QStringLiteral("0.038"), QString()};
const Matériau XPS{QStringLiteral("Polystyrène extrudé (XPS), 0.034 W/(m.K)"), QStringLiteral("0.034"), QString()};

// Une couche : un matériau et son épaisseur, ou une lame d'air donnée par sa résistance.
struct Couche {
    Matériau matériau;
    QString épaisseur;
    QString résistance; // lame d'air : résistance seule, sans épaisseur
};

Couche lameDAir(const QString& nom, const QString& r)
{
    return {Matériau{nom, QString(), QString()}, QString(), r};
}

// Paramètres d'un plancher sur le sol.
struct Sol {
    QString aire, périmètre, épaisseurMur, conductivité;
    QList<Couche> isolationPériphérique;
    QString dimensionIsolation;
};

struct Bloc {
    TypeParoi type;
    QString nom;
    QList<Couche> couches; // de l'extérieur (ligne de type) vers l'intérieur
    QString profondeur;    // mur enterré
    Sol sol;
};

const Sol MaisonPlainPied{QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("0.30"), QStringLiteral("2.0"),
                          {}, QString()};

QList<Bloc> blocs()
{
    Sol périphérique = MaisonPlainPied;
    périphérique.isolationPériphérique = {{XPS, QStringLiteral("0.06"), {}}};
    périphérique.dimensionIsolation = QStringLiteral("0.60");
    return {
        {TypeParoi::MurExt,
         QStringLiteral("Mur en blocs creux de béton 20 cm, doublage laine minérale 100 mm et plaque de plâtre"),
         {{EnduitCiment, "0.015", {}}, {BlocCreux, "0.20", {}}, {Laine035, "0.100", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en briques pleines 22 cm, doublage PSE 80 mm et plaque de plâtre"),
         {{EnduitCiment, "0.015", {}}, {BriquePleine, "0.22", {}}, {PSE, "0.08", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton banché 18 cm, isolation par l'extérieur PSE 140 mm enduit"),
         {{EnduitCiment, "0.010", {}}, {PSE, "0.14", {}}, {Béton, "0.18", {}}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre"),
         {{OSB, "0.012", {}}, {Laine035, "0.145", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton cellulaire 30 cm, enduit extérieur et plaque de plâtre"),
         {{EnduitCiment, "0.015", {}}, {BétonCellulaire, "0.30", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton banché 20 cm non isolé, enduit extérieur et plaque de plâtre collée"),
         {{EnduitCiment, "0.015", {}}, {Béton, "0.20", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurInt,
         QStringLiteral("Cloison en plaques de plâtre sur ossature, lame d'air 48 mm"),
         {{Plâtre, "0.013", {}},
          lameDAir(QStringLiteral("Lame d'air non ventilée de 48 mm, flux horizontal"), QStringLiteral("0.180")),
          {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::MurInt, QStringLiteral("Mur de refend en béton 16 cm"), {{Béton, "0.16", {}}}, {}, {}},
        {TypeParoi::MurEnt,
         QStringLiteral("Mur enterré en béton 20 cm, PSE 60 mm et plaque de plâtre, profondeur moyenne 1.50 m"),
         {{Béton, "0.20", {}}, {PSE, "0.06", {}}, {Plâtre, "0.013", {}}},
         QStringLiteral("1.50"),
         {}},
        {TypeParoi::PlafSousComble,
         QStringLiteral("Plafond sous combles perdus, laine minérale 300 mm sur plaque de plâtre"),
         {{Laine040, "0.30", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::PlafSousRampant,
         QStringLiteral("Rampant de toiture, laine minérale 200 mm sous chevrons et plaque de plâtre"),
         {{Laine032, "0.20", {}}, {Plâtre, "0.013", {}}},
         {},
         {}},
        {TypeParoi::PlafSousTerrasse,
         QStringLiteral("Toiture-terrasse, PSE 120 mm sur dalle en béton 20 cm"),
         {{PSE, "0.12", {}}, {Béton, "0.20", {}}},
         {},
         {}},
        {TypeParoi::PlanSurVS,
         QStringLiteral("Plancher sur vide sanitaire, dalle en béton 16 cm, PSE 100 mm sous chape, carrelage"),
         {{Béton, "0.16", {}}, {PSE, "0.10", {}}, {Chape, "0.05", {}}, {Carrelage, "0.010", {}}},
         {},
         {}},
        {TypeParoi::PlanSurSousSol,
         QStringLiteral("Plancher sur sous-sol non chauffé, PSE 80 mm en sous-face, dalle en béton 20 cm et chape"),
         {{PSE, "0.08", {}}, {Béton, "0.20", {}}, {Chape, "0.05", {}}},
         {},
         {}},
        {TypeParoi::PlanTPContinue,
         QStringLiteral("Dallage sur terre-plein, PSE 80 mm sous dallage (plain-pied de 100 m², périmètre 40 m)"),
         {{Carrelage, "0.010", {}}, {Chape, "0.05", {}}, {Béton, "0.12", {}}, {PSE, "0.08", {}}},
         {},
         MaisonPlainPied},
        {TypeParoi::PlanTPPériVert,
         QStringLiteral("Dallage sur terre-plein, isolation périphérique verticale XPS 60 mm sur 0.60 m (plain-pied "
                        "de 100 m², périmètre 40 m)"),
         {{Carrelage, "0.010", {}}, {Chape, "0.05", {}}, {Béton, "0.12", {}}},
         {},
         périphérique},
        {TypeParoi::PlanSurLocalChauffé,
         QStringLiteral("Plancher intermédiaire en béton 20 cm entre locaux chauffés"),
         {},
         {},
         {}},
    };
}

void écritCouche(FeuilleU& f, int ligne, const Couche& c)
{
    f.fixeTexte(ligne, ColonneU::Composant, c.matériau.nom);
    f.fixeTexte(ligne, ColonneU::Épaisseur, c.épaisseur);
    f.fixeTexte(ligne, ColonneU::Conductivité, c.matériau.lambda);
    f.fixeTexte(ligne, ColonneU::Données, c.matériau.données);
    if (!c.résistance.isEmpty())
        f.fixeTexte(ligne, ColonneU::Résistance, c.résistance);
    // Comme après un choix dans le catalogue des composants : épaisseur et conductivité saisissables.
    f.fixeFond(ligne, ColonneU::Épaisseur, f.CouleurSaisie);
    f.fixeFond(ligne, ColonneU::Conductivité, f.CouleurSaisie);
}

// Insère `n` lignes de couche avant la ligne `ligne`.
void insèreCouches(FeuilleU& f, ServicesFeuilleU& s, int ligne, int n)
{
    for (int i = 0; i < n; ++i) {
        f.grille.fixeCellule(ligne, ColonneU::Composant);
        f.LigneCourante = ligne;
        f.ColonneCouranteU = ColonneU::Composant;
        MnuInsertionLigne_Click(f, s.drapeaux);
    }
}

void calcule(FeuilleU& f, ServicesFeuilleU& s, int ligne)
{
    f.grille.fixeCellule(ligne, ColonneU::Composant);
    f.LigneCourante = ligne;
    f.ColonneCouranteU = ColonneU::Composant;
    CalculCoefUParoi(f, s);
}

// Pose le bloc en ligne `l` ; rend la première ligne libre après lui.
int pose(FeuilleU& f, ServicesFeuilleU& s, int l, const Bloc& b)
{
    f.grille.fixeCellule(l, ColonneU::Paroi);
    f.LigneCourante = l;
    f.ColonneCouranteU = ColonneU::Paroi;
    Combo3_Click(f, s, TextesTypesParoi().first(), TexteTypeParoi(b.type));
    f.fixeTexte(l, ColonneU::Paroi, b.nom);
    const int n = int(b.couches.size());
    switch (b.type) {
    case TypeParoi::PlanSurLocalChauffé:
    case TypeParoi::PlafSousLocalChauffé:
        return l + 5;
    case TypeParoi::PlanTPContinue:
    case TypeParoi::PlanTPPériHor:
    case TypeParoi::PlanTPPériVert: {
        insèreCouches(f, s, l + 7, n - 1);
        for (int i = 0; i < n; ++i)
            écritCouche(f, l + 6 + i, b.couches[i]);
        f.fixeTexte(l + 1, ColonneU::Épaisseur, b.sol.aire);
        f.fixeTexte(l + 2, ColonneU::Épaisseur, b.sol.périmètre);
        f.fixeTexte(l + 3, ColonneU::Épaisseur, b.sol.épaisseurMur);
        f.fixeTexte(l + 4, ColonneU::Épaisseur, b.sol.conductivité);
        if (b.type != TypeParoi::PlanTPContinue) {
            const int isolation = l + 6 + n + 2; // sous la résistance d'entrée et l'en-tête
            insèreCouches(f, s, isolation + 1, int(b.sol.isolationPériphérique.size()) - 1);
            for (int i = 0; i < b.sol.isolationPériphérique.size(); ++i)
                écritCouche(f, isolation + i, b.sol.isolationPériphérique[i]);
            f.fixeTexte(isolation + int(b.sol.isolationPériphérique.size()), ColonneU::Épaisseur,
                        b.sol.dimensionIsolation);
        }
        calcule(f, s, l + 1);
        break;
    }
    default:
        insèreCouches(f, s, l + 2, n - 1);
        for (int i = 0; i < n; ++i)
            écritCouche(f, l + 1 + i, b.couches[i]);
        if (b.type == TypeParoi::MurEnt)
            f.fixeTexte(l + n + 2, ColonneU::Épaisseur, b.profondeur);
        calcule(f, s, l + 1);
        break;
    }
    return LigneRésultatBloc(f.grille, l) + 3;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream erreurs(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        erreurs << "Usage : genere_bibliotheque_parois <chemin de « Bibliothèque Parois.txt »>\n";
        return 2;
    }
    FeuilleU feuille;
    MessagesScriptés messages;
    PassagesFeuilleU passages;
    DrapeauxTraitement drapeaux;
    ServicesFeuilleU services{messages, passages, drapeaux};
    MiseEnPageBibliothèque(feuille);
    int ligne = FeuilleU::LignesFixes;
    for (const Bloc& b : blocs())
        ligne = pose(feuille, services, ligne, b);
    if (!messages.montrés().isEmpty()) {
        erreurs << "Le calcul a montré : " << messages.textes().join(QStringLiteral(" | ")) << "\n";
        return 1;
    }
    feuille.grille.fixeCellule(FeuilleU::LignesFixes, ColonneU::Paroi);
    feuille.grille.fixeLigneHaut(FeuilleU::LignesFixes);
    QString erreur;
    const PlaceFenêtre place{100, 0, 11655, 17185};
    if (!EnregistreFichierGrille(arguments.at(1), feuille.grille, place, &erreur)) {
        erreurs << erreur << "\n";
        return 1;
    }
    return 0;
}
