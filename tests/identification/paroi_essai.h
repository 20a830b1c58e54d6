#pragma once
// Un petit projet d'essai du dialogue des parois : trois types de murs (deux extérieurs,
// un intérieur), un mur enterré, trois types de baies (une fenêtre sans seuil, une
// porte-fenêtre avec allège pleine, une porte) et un plan de trois traits :
//   1 mur extérieur de 12.50 m, 2 cloison de 4.00 m, 3 mur extérieur de 10.00 m.

#include "core/enregistrement_paroi.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "identification/etat_paroi.h"

#include <QPointF>
#include <QStringList>

namespace ParoiEssai {

inline const QString Béton = QStringLiteral("Mur béton, (0.36 W/m².K)");
inline const QString Brique = QStringLiteral("Mur brique, (0.45 W/m².K)");
inline const QString Plâtre = QStringLiteral("Cloison plâtre, (1.50 W/m².K)");
inline const QString Enterré = QStringLiteral("Mur enterré, (0.80 W/m².K)");
inline const QString Fenêtre = QStringLiteral("Fenêtre PVC, (1.40 W/m².K)");
inline const QString PorteFenêtre = QStringLiteral("Porte-fenêtre, (1.60 W/m².K)");
inline const QString Porte = QStringLiteral("Porte bois, (2.00 W/m².K)");

inline QString Dimensions(const QString& l, const QString& h)
{
    return QStringLiteral("Surface de menuiserie (m²), (hors tout : L %1 x H %2) :").arg(l, h);
}

// Les cellules de construction des trois types de baies, lignes 1 à 3 de la grille des baies.
struct ConstructionBaie {
    QString dimensions; // `DimensionsBaie`
    QString données;    // `DonnéesBaie`
};
inline QList<ConstructionBaie> ConstructionsBaies()
{
    return {{Dimensions(QStringLiteral("1.20"), QStringLiteral("1.35")), QStringLiteral("Vrai$1$0$0$0$0$0")},
            {Dimensions(QStringLiteral("1.40"), QStringLiteral("2.15")), QStringLiteral("Faux$2$0.2$0.4$0$1$0")},
            {Dimensions(QStringLiteral("0.90"), QStringLiteral("2.10")), QStringLiteral("Faux$1$0$0$0.3$0$1")}};
}

// Recueil, listes du dialogue et grille des baies.
inline void RemplitProjet(ÉtudeDéperditions& d)
{
    const QStringList lignes[] = {
        {NaturesParoi::MurExtérieur, QStringLiteral("Mur béton"), QStringLiteral("0.36")},
        {NaturesParoi::MurExtérieur, QStringLiteral("Mur brique"), QStringLiteral("0.45")},
        {NaturesParoi::Baie, QStringLiteral("Fenêtre PVC"), QStringLiteral("1.40")},
        {NaturesParoi::Baie, QStringLiteral("Porte-fenêtre"), QStringLiteral("1.60")},
        {NaturesParoi::Baie, QStringLiteral("Porte bois"), QStringLiteral("2.00")},
        {NaturesParoi::MurIntérieur, QStringLiteral("Cloison plâtre"), QStringLiteral("1.50")},
        {NaturesParoi::MurEnterré, QStringLiteral("Mur enterré"), QStringLiteral("0.80")},
    };
    Grille& r = d.RecueilParois();
    r = Grille(int(std::size(lignes)), 4, 0, 0);
    ParoisDuProjet& p = d.parois;
    p.videListes();
    p.FeuilleBaiesParoi.vide();
    for (int i = 0; i < int(std::size(lignes)); ++i) {
        for (int c = 0; c < 3; ++c)
            r.fixeTexte(i, c, lignes[i][c]);
        p.range(lignes[i][0], lignes[i][1], lignes[i][2]);
    }
    Grille& b = p.FeuilleBaiesParoi;
    const QList<ConstructionBaie> construction = ConstructionsBaies();
    for (int i = 0; i < int(construction.size()); ++i) {
        b.fixeTexte(i + 1, ColonneDimensionsBaie, construction[i].dimensions);
        b.fixeTexte(i + 1, ColonneDonnéesBaie, construction[i].données);
    }
}

inline void PoseLigne(ModèlePlan& plan, int k, const QString& type, QPointF a, QPointF b)
{
    const GenreObjet* g = GenreDuType(type);
    ObjetPlan o;
    o.Primitive = Valeur(Primitives::Ligne);
    o.Type = Valeur(type);
    o.Famille = g->famille;
    o.X1 = a.x(), o.Y1 = a.y(), o.X2 = b.x(), o.Y2 = b.y();
    o.Couleur = *g->couleur;
    o.Epaisseur = g->épaisseur;
    plan.pose(k, o);
}

// Le plan de trois traits (le patron en 4).
inline void PosePlan(ModèlePlan& plan)
{
    while (plan.IndiceObjetEnCours() < 4)
        (void)plan.RedimensionneVariables();
    PoseLigne(plan, 1, TypesObjets::MurExtérieur, {0, 0}, {1250, 0});
    PoseLigne(plan, 2, TypesObjets::Cloison, {0, 0}, {0, 400});
    PoseLigne(plan, 3, TypesObjets::MurExtérieur, {0, 400}, {600, 1200});
}

// Services notés.
class ServicesNotés : public ServicesParoi {
public:
    MessagesScriptés messagesNotés;
    QString hauteur = QStringLiteral("2.50");
    QList<ModeBibliothèque> bibliothèques;
    int recalculs = 0;
    QList<int> sélectionsTrait;
    int commandesCachées = 0;
    QList<int> aidesParoi; // murs dont l'aide a été remontrée
    QList<QPair<int, int>> marques;
    std::function<void(ModeBibliothèque)> pendantBibliothèque;
    std::function<void()> pendantRecalcul;
    // La bibliothèque des ponts thermiques : chaque ouverture notée, la référence rendue.
    int pontsOuverts = 0;
    QString pontRetenu;

    Messages& messages() override { return messagesNotés; }
    QString défautHauteurPlafond() const override { return hauteur; }
    void montreBibliothèque(ModeBibliothèque mode) override
    {
        bibliothèques << mode;
        if (pendantBibliothèque)
            pendantBibliothèque(mode);
    }
    void recalculeToutesPièces() override
    {
        ++recalculs;
        if (pendantRecalcul)
            pendantRecalcul();
    }
    void SélectionTrait(int k) override { sélectionsTrait << k; }
    void cacheCommandesParoi() override { ++commandesCachées; }
    void montreAideParoi(int k) override { aidesParoi << k; }
    void marquePointParoi(int k, int boîte) override { marques << qMakePair(k, boîte); }
    QString choisitPontThermique() override
    {
        ++pontsOuverts;
        return pontRetenu;
    }
};

// Le plan, le projet, les services et l'état du dialogue, prêt à ouvrir un mur.
struct Banc {
    ModèlePlan plan;
    ÉtudeDéperditions déperditions;
    ServicesNotés services;
    ÉtatParoi état{plan, déperditions, services};
    Banc()
    {
        // La couleur de l'interface telle que le démarrage la lit.
        plan.communs.CouleurInterface = ValeursCommunes::InterfaceParDéfaut;
        PosePlan(plan);
        RemplitProjet(déperditions);
        état.Initialisation(0xE0E0E0, 0xFFFFFF);
    }
    bool ouvre(int k)
    {
        plan.ObjetSélectionné = qint16(k);
        return état.ouvre();
    }
    Grille& baies() { return déperditions.parois.FeuilleBaiesParoi; }
    // La ligne de la grille d'un type de baie.
    int ligne(const QString& type)
    {
        for (int l = 1; l < baies().lignes(); ++l)
            if (baies().texte(l, 0) == type)
                return l;
        return -1;
    }
    // Appuis sur la ligne d'un type.
    void compte(const QString& type, int appuisGauches, int appuisDroits = 0)
    {
        baies().fixeCellule(ligne(type), 1);
        for (int i = 0; i < appuisGauches; ++i)
            état.appuiBaie(true);
        for (int i = 0; i < appuisDroits; ++i)
            état.appuiBaie(false);
    }
};

} // namespace ParoiEssai
