#include "mainwindow/nombres_dessin.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/reglages.h"
#include "sunpath/masques_lointains.h"

namespace {

// Un champ tapé relu : un nombre à la virgule est réécrit avec le point (vrai) ; un texte
// qui n'est pas un nombre est nommé. Un champ vide reste tel quel.
class Relecture {
public:
    explicit Relecture(NombresRelus& relus) : m_relus(relus) {}

    bool relit(QString& champ, const QString& où, const QString& nom)
    {
        const QString t = champ.trimmed();
        if (t.isEmpty())
            return false;
        // Un chiffre que le programme a écrit avec ses milliers groupés (« 1 993 ») est un
        // nombre : il reste tel quel.
        if (!EstNombre(SaisieNormalisée(t))) {
            m_relus.illisibles << QStringLiteral("%1 : %2 « %3 »").arg(où, nom, t);
            return false;
        }
        if (!t.contains(u','))
            return false;
        champ = SaisieNormalisée(t);
        ++m_relus.réécrits;
        return true;
    }

private:
    NombresRelus& m_relus;
};

QString Pièce(int k, const QString& nom)
{
    return QStringLiteral("Pièce n° %1 « %2 »").arg(k).arg(NomMontré(nom));
}

void RelitPièce(ModèlePlan& plan, int k, Relecture& r)
{
    std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k));
    if (!e)
        return;
    const QString où = Pièce(k, e->nom);
    bool changé = false;
    changé |= r.relit(e->pasPose, où, QStringLiteral("Pas de la grille (m)"));
    changé |= r.relit(e->température, où, QStringLiteral("Température (°C)"));
    changé |= r.relit(e->tauPlancher, où, QStringLiteral("Coefficient Tau du plancher"));
    changé |= r.relit(e->tauPlafond, où, QStringLiteral("Coefficient Tau du plafond"));
    changé |= r.relit(e->pourcentagePonts, où, QStringLiteral("Taux de ponts thermiques (%)"));
    for (int i = 0; i < e->distances.size(); ++i)
        changé |= r.relit(e->distances[i], où, QStringLiteral("Distance tube paroi (m), côté %1").arg(i + 1));
    if (changé)
        if (const Résultat<QString> texte = ÉcritEnregistrementPièce(*e))
            plan.ObjetPièce[k] = *texte;

    if (std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées.at(k))) {
        bool donnéesChangées = false;
        donnéesChangées |= r.relit(d->pertes, où, QStringLiteral("Dideveraviva (W)"));
        donnéesChangées |= r.relit(d->débitManuel, où, QStringLiteral("Total d'air renouvelé (m³/h)"));
        if (donnéesChangées)
            if (const Résultat<QString> texte = ÉcritDonnéesPièce(*d))
                plan.ObjetPièceDonnées[k] = *texte;
    }

    const struct {
        TableauObjet<QString>* tableau;
        QString genre;
    } parties[] = {{&plan.ObjetPlancher, QStringLiteral("plancher")}, {&plan.ObjetPlafond, QStringLiteral("plafond")}};
    for (const auto& p : parties) {
        std::optional<CompositionPièce> c = LitComposition(p.tableau->at(k));
        if (!c)
            continue;
        bool compositionChangée = false;
        for (int i = 0; i < int(c->size()); ++i) {
            PartieComposition& partie = (*c)[std::size_t(i)];
            const QString numéro = i == 0 ? QString() : QStringLiteral(", partie %1").arg(i + 1);
            compositionChangée |=
                r.relit(partie.tau, où, QStringLiteral("Coefficient Tau du %1%2").arg(p.genre, numéro));
            compositionChangée |=
                r.relit(partie.surface, où, QStringLiteral("Surface du %1 (m²)%2").arg(p.genre, numéro));
        }
        if (compositionChangée)
            if (const Résultat<QString> texte = ÉcritComposition(*c))
                (*p.tableau)[k] = *texte;
    }
}

void RelitMur(ModèlePlan& plan, int k, Relecture& r)
{
    std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(k), k);
    if (!parties)
        return;
    const QString où = QStringLiteral("Mur n° %1").arg(k);
    bool changé = false;
    for (int i = 0; i < parties->size(); ++i) {
        PartieParoi& p = (*parties)[i];
        const QString partie = parties->size() > 1 ? QStringLiteral(", partie %1").arg(i + 1) : QString();
        changé |= r.relit(p.hauteurDébut, où, QStringLiteral("Hauteur en XY1 (m)") + partie);
        changé |= r.relit(p.hauteurMilieu, où, QStringLiteral("Hauteur moyenne (m)") + partie);
        changé |= r.relit(p.hauteurFin, où, QStringLiteral("Hauteur en XY2 (m)") + partie);
        changé |= r.relit(p.tau, où, QStringLiteral("Coefficient Tau") + partie);
    }
    if (changé)
        if (const Résultat<QString> texte = ÉcritParoi(*parties))
            plan.ObjetParoi[k] = *texte;
}

// Une ligne d'une grille dont plusieurs colonnes tiennent la même valeur.
void RelitLigne(Grille& g, int ligne, int première, int dernière, const QString& où, const QString& nom, Relecture& r)
{
    QString valeur = g.texte(ligne, première);
    const QString avant = valeur;
    if (!r.relit(valeur, où, nom))
        return;
    for (int c = première; c <= dernière; ++c)
        if (g.texte(ligne, c) == avant)
            g.fixeTexte(ligne, c, valeur);
}

} // namespace

NombresRelus RelitNombresDuDessin(Etude& étude)
{
    NombresRelus relus;
    Relecture r(relus);
    ModèlePlan& plan = étude.plan;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString type = plan.ObjetType.at(k).texte();
        if (type == TypesObjets::Surface && !plan.ObjetPièce.at(k).isEmpty())
            RelitPièce(plan, k, r);
        else if (!plan.ObjetParoi.at(k).isEmpty())
            RelitMur(plan, k, r);
    }

    using namespace DispositionPertes;
    Grille& feuille = étude.déperditions.FeuilleDéperditions();
    const QString site = QStringLiteral("Site de l'étude");
    RelitLigne(feuille, LigneAltitude, PremièreColonneValeur, DernièreColonneValeur, site,
               QStringLiteral("Altitude (m)"), r);
    RelitLigne(feuille, LigneTempératureExt, PremièreColonneValeur, DernièreColonneValeur, site,
               QStringLiteral("Température extérieure corrigée"), r);

    // Les réglages que le dessin porte : les valeurs par défaut et les distances
    // d'installation.
    const QString paramétrage = QStringLiteral("Paramétrage");
    Grille& défauts = étude.paramétrage.FeuilleValeursParDéfaut;
    for (const LigneDéfaut& l : LignesDéfauts())
        if (l.ligne != ValeursDéfaut::LigneÉtanchéité && l.ligne < défauts.lignes())
            RelitLigne(défauts, l.ligne, 1, 1, paramétrage, l.libellé.trimmed(), r);
    const QStringList distances = {QStringLiteral("Distance d'une paroi extérieure (m)"),
                                   QStringLiteral("Distance d'une paroi intérieure (m)"),
                                   QStringLiteral("Rayon de courbure (m)"),
                                   QStringLiteral("Longueur du sol au collecteur (m)")};
    for (int i = 0; i < int(étude.paramétrage.distances.size()); ++i)
        r.relit(étude.paramétrage.distances[std::size_t(i)], paramétrage, distances.value(i));

    Grille& masques = étude.solaire.FeuilleMasquesLointains;
    for (int l = 1; l < masques.lignes(); ++l)
        RelitLigne(masques, l, MasquesLointains::ColonneHauteur, MasquesLointains::ColonneHauteur,
                   QStringLiteral("Masque lointain à l'azimut %1°").arg(-180 + MasquesLointains::PasDegrés * (l - 1)),
                   QStringLiteral("Hauteur (°)"), r);
    return relus;
}

QString MessageNombresIllisibles(const QStringList& illisibles)
{
    if (illisibles.isEmpty())
        return {};
    return QStringLiteral("Le dessin tient des valeurs qui ne sont pas des nombres. Aucun calcul ne les prend pour "
                          "0 : la pièce qui en tient une n'a pas de perte, la partie de mur qui en tient une ne compte "
                          "pas, tant qu'elles ne sont pas corrigées (« Propriétés » de la pièce ou du mur, site de "
                          "l'étude, masques lointains) :\n")
           + illisibles.join(u'\n');
}
