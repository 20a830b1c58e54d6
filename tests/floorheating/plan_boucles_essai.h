#pragma once
// Plans d'essai du calcul des boucles : des pièces rectangulaires (ou quelconques) et des
// tubes de boucle posés directement dans le modèle du plan, avec leurs enregistrements ;
// un plancher « Dalle A » (carrelage et chape au-dessus des tubes, chape et isolant
// dessous, sur terre plein) et un catalogue d'un fichier de tubes polyéthylène.

#include "plancher_essai.h"

#include "core/enregistrement_piece.h"
#include "core/liste_coordonnees.h"
#include "core/plan_model.h"
#include "floorheating/calcul_boucles.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/planchers_ini.h"

#include <QPointF>
#include <QStringList>

namespace essaiBoucles {

// Pose une polyligne (les segments d'un point au suivant ; `fermée` : le dernier revient
// au premier) dans le patron et ouvre un nouveau patron ; rend l'indice de l'objet.
inline int AjoutePolyligne(ModèlePlan& plan, const QString& type, const QList<QPointF>& points, bool fermée)
{
    const int k = plan.IndiceObjetEnCours();
    QList<double> x1, y1, x2, y2;
    const int n = int(points.size());
    for (int i = 0; i + 1 < n + (fermée ? 1 : 0); ++i) {
        const QPointF a = points[i], b = points[(i + 1) % n];
        x1 << a.x(), y1 << a.y(), x2 << b.x(), y2 << b.y();
    }
    plan.ObjetPrimitive[k] = Valeur(QStringLiteral("PolyLine"));
    plan.ObjetType[k] = Valeur(type);
    plan.ObjetFamille[k] = type;
    plan.ObjetX1[k] = ÉcritListeCoordonnées(x1);
    plan.ObjetY1[k] = ÉcritListeCoordonnées(y1);
    plan.ObjetX2[k] = ÉcritListeCoordonnées(x2);
    plan.ObjetY2[k] = ÉcritListeCoordonnées(y2);
    EXPECT_TRUE(plan.RedimensionneVariables().réussi());
    return k;
}

struct Pièce {
    QString nom = QStringLiteral("Séjour");
    QString température = QStringLiteral("20");
    QString pas = QStringLiteral("0.20");
    QString tau = QStringLiteral("1");
    QString pertes = QStringLiteral("1500");
    QString plancher = QStringLiteral("Dalle A");
};

inline QString EnregistrementDePièce(int côtés, const Pièce& p)
{
    EnregistrementPièce e;
    e.NombreCôtés = QString::number(côtés);
    e.CôtéAlignement = QStringLiteral("1");
    e.nom = p.nom;
    e.pasPose = p.pas;
    e.température = p.température;
    e.codeLignesVerticales = e.codeLignesHorizontales = e.marqueHachures1 = e.marqueHachures2 =
        QStringLiteral(" ");
    e.catégoriePlancher = e.catégoriePlafond = QStringLiteral("0");
    e.tauPlancher = p.tau;
    e.tauPlafond = QStringLiteral("0.5");
    e.pourcentagePonts = QStringLiteral("10");
    e.étanchéité = QStringLiteral("2");
    e.ventilation = QStringLiteral("0");
    return ÉcritEnregistrementPièce(e).valeur();
}

// Une pièce rectangulaire de (x, y) à (x + l, y + h), unités du plan.
inline int AjoutePièce(ModèlePlan& plan, double x, double y, double l, double h, const Pièce& p = {})
{
    const int k = AjoutePolyligne(plan, QStringLiteral("Surface"),
                                  {{x, y}, {x + l, y}, {x + l, y + h}, {x, y + h}}, true);
    plan.ObjetPièce[k] = EnregistrementDePièce(4, p);
    DonnéesPièce d;
    d.pertes = p.pertes;
    d.typePlancher = p.plancher;
    plan.ObjetPièceDonnées[k] = ÉcritDonnéesPièce(d).valeur();
    return k;
}

inline int AjouteTube(ModèlePlan& plan, const QList<QPointF>& points,
                      const QString& boucle = QStringLiteral("Boucle 1-12/16-0-"))
{
    const int k = AjoutePolyligne(plan, QStringLiteral("Tube"), points, false);
    plan.ObjetBoucle[k] = boucle;
    plan.NombreBoucles += 1;
    return k;
}

// L'enregistrement de « Planchers.ini » d'un plancher.
inline EnregistrementPlanchersIni EnregistrementPlancher(const QString& nom, const QString& position,
                                                         const QString& revêtement,
                                                         const QList<QStringList>& couches)
{
    EnregistrementPlanchersIni e;
    e.position = position;
    e.revêtement = revêtement;
    e.fichier = nom + QStringLiteral(".txt");
    for (const QStringList& l : couches)
        e.lignes << l.join(u'\t') + u'\t';
    return e;
}

// L'enregistrement de « Planchers.ini » du plancher « Dalle A ».
inline EnregistrementPlanchersIni PlancherDalleA(const QString& nom = QStringLiteral("Dalle A"))
{
    return EnregistrementPlancher(nom, essai::TerrePlein, QStringLiteral("Carrelage"), essai::CouchesDalleA());
}

inline CatalogueTubes CatalogueEssai()
{
    CatalogueTubes c;
    FichierTubes f;
    f.matière = QStringLiteral("Polyéthylène");
    f.conductivité = 0.35;
    TubeCatalogue t;
    t.désignation = QStringLiteral("12/16");
    t.champs = QStringList{"12/16", "PE-X 16 x 2", "16", "2", "12", "", "", ""};
    t.diamètreExtérieur = 16;
    t.épaisseur = 2;
    t.diamètreIntérieur = 12;
    f.tubes << t;
    c.ajoute(f);
    return c;
}

// Ce qu'une feuille de boucle montre de calculé (« ligne, colonne : texte ») : les
// températures, émissions et sorties de ses tronçons, et, dans l'en-tête, température de
// départ, bilan de la pièce, émissions, débit, surface chauffante et température de
// surface. Rien pour une boucle qui n'est pas calculée.
inline QStringList ChiffresÉcrits(const Grille& f)
{
    using namespace FeuilleBoucle;
    QStringList écrits;
    const auto note = [&](int l, int c) {
        if (!f.texte(l, c).trimmed().isEmpty())
            écrits << QStringLiteral("%1, %2 : %3").arg(l).arg(c).arg(f.texte(l, c));
    };
    for (int l = PremierTronçon; !f.texte(l, ColPièce).isEmpty(); ++l)
        for (int c : {ColEntrée, ColÉmHaute, ColÉmBasse, ColÉmTotale, ColSortie})
            note(l, c);
    for (int l : {LigneDépart, LigneApportsTubes, LigneÉmissionPlancher, LigneDéficit})
        note(l, ColonneValeur);
    for (int l = LigneÉmissionTotale; l <= LigneÉmissionBasse; ++l)
        note(l, ColonneValeurDroite);
    return écrits;
}

inline EntréesCalculBoucles Entrées(const ModèlePlan& plan)
{
    EntréesCalculBoucles e;
    e.plan = &plan;
    e.rayonCourbure = 10;
    e.températureSolMaximale = QStringLiteral("28");
    e.températureExtérieure = QStringLiteral("-7");
    e.planchers = {PlancherDalleA()};
    e.catalogue = CatalogueEssai();
    return e;
}

} // namespace essaiBoucles
