#include "mainwindow/nombres_dessin.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/nombres.h"
#include "core/saisie_nombre.h"
#include "heatloss/champs_paroi.h"
#include "heatloss/champs_piece.h"
#include "heatloss/feuille_deperditions.h"
#include "mainwindow/etude.h"
#include "mainwindow/reglages.h"
#include "sunpath/masques_lointains.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// Un champ tapé relu : un nombre à la virgule est réécrit avec le point (vrai) ; un texte
// qui n'est pas un nombre est nommé, une fois par champ de chaque pièce, mur ou ligne (une
// valeur gardée à deux places, comme le Tau d'un plancher, est un seul champ). Un champ vide
// reste tel quel. `nommé` faux : le champ n'est pas lu (une autre place le tient), il est
// seulement réécrit. `plage` : le champ dont le calcul des pertes prend la valeur ; un
// nombre que ce champ refuserait si on le tapait (un Tau de 19.5) est nommé aussi.
class Relecture {
public:
    explicit Relecture(NombresRelus& relus) : m_relus(relus) {}

    bool relit(QString& champ, const QString& où, const QString& nom, bool nommé = true,
               const std::optional<ChampNombre>& plage = std::nullopt)
    {
        const QString t = champ.trimmed();
        if (t.isEmpty())
            return false;
        // Un chiffre que le programme a écrit avec ses milliers groupés (« 1 993 ») est un
        // nombre : il reste tel quel.
        const bool nombre = EstNombre(SaisieNormalisée(t));
        if (!nombre || (plage && !LitSaisie(*plage, t).acceptée())) {
            const QString ligne = QStringLiteral("%1 : %2 « ").arg(où, nom);
            const bool déjà = std::any_of(m_relus.illisibles.cbegin(), m_relus.illisibles.cend(),
                                          [&ligne](const QString& l) { return l.startsWith(ligne); });
            if (nommé && !déjà)
                m_relus.illisibles << ligne + t + QStringLiteral(" »");
            if (!nombre || !t.contains(u','))
                return false;
            champ = SaisieNormalisée(t);
            ++m_relus.réécrits;
            return true;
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

// Chaque pièce du plan nommée comme la personne l'a nommée ; une pièce dont le nom est
// aussi celui d'une autre, avec son rang parmi elles (« Pièce « Chambre » (2e de ce
// nom) »).
QHash<int, QString> NomsDesPièces(const ModèlePlan& plan)
{
    QList<std::pair<int, QString>> pièces;
    QHash<QString, int> nombre;
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        if (plan.ObjetType.at(k).texte() != TypesObjets::Surface || plan.ObjetPièce.at(k).isEmpty())
            continue;
        if (const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k))) {
            pièces.append({k, NomMontré(e->nom)});
            ++nombre[pièces.back().second];
        }
    }
    QHash<int, QString> noms;
    QHash<QString, int> rang;
    for (const auto& [k, nom] : pièces) {
        QString où = QStringLiteral("Pièce « %1 »").arg(nom);
        const int r = ++rang[nom];
        if (nombre.value(nom) > 1)
            où += r == 1 ? QStringLiteral(" (1re de ce nom)") : QStringLiteral(" (%1e de ce nom)").arg(r);
        noms.insert(k, où);
    }
    return noms;
}

// La composition d'un plancher ou d'un plafond est-elle celle qu'on lit (présente et
// lisible) ? Son Tau est alors celui de la pièce, et non celui de l'enregistrement.
bool CompositionLue(const QString& composition)
{
    QString sansLivres = composition;
    sansLivres.remove(SéparateurParties);
    return !sansLivres.isEmpty() && LitComposition(composition).has_value();
}

void RelitPièce(ModèlePlan& plan, int k, const QString& où, Relecture& r)
{
    std::optional<EnregistrementPièce> e = LitEnregistrementPièce(plan.ObjetPièce.at(k));
    if (!e)
        return;
    bool changé = false;
    changé |= r.relit(e->pasPose, où, QStringLiteral("Pas de la grille (m)"));
    changé |= r.relit(e->température, où, QStringLiteral("Température (°C)"), true, ChampsPièce::Température());
    changé |= r.relit(e->tauPlancher, où, QStringLiteral("Coefficient Tau du plancher"),
                      !CompositionLue(plan.ObjetPlancher.at(k)), ChampsPièce::TauPlancher());
    changé |= r.relit(e->tauPlafond, où, QStringLiteral("Coefficient Tau du plafond"),
                      !CompositionLue(plan.ObjetPlafond.at(k)), ChampsPièce::TauPlafond());
    changé |= r.relit(e->pourcentagePonts, où, QStringLiteral("Taux de ponts thermiques (%)"), true,
                      ChampsPièce::Ponts());
    for (int i = 0; i < e->distances.size(); ++i)
        changé |= r.relit(e->distances[i], où, QStringLiteral("Distance tube paroi (m), côté %1").arg(i + 1));
    if (changé)
        if (const Résultat<QString> texte = ÉcritEnregistrementPièce(*e))
            plan.ObjetPièce[k] = *texte;

    if (std::optional<DonnéesPièce> d = LitDonnéesPièce(plan.ObjetPièceDonnées.at(k))) {
        bool donnéesChangées = false;
        donnéesChangées |= r.relit(d->pertes, où, QStringLiteral("Dideveraviva (W)"));
        // Une perte tapée gardée sans ses milliers groupés (« 1250 ») se montre comme le
        // calcul écrit les pertes, et comme elle se garde tapée aujourd'hui (« 1 250 »).
        if (const QString groupée = MilliersGroupés(d->pertes); groupée != d->pertes) {
            d->pertes = groupée;
            donnéesChangées = true;
        }
        donnéesChangées |=
            r.relit(d->débitManuel, où, QStringLiteral("Total d'air renouvelé (m³/h)"), true, ChampsPièce::DébitAir());
        if (donnéesChangées)
            if (const Résultat<QString> texte = ÉcritDonnéesPièce(*d))
                plan.ObjetPièceDonnées[k] = *texte;
    }

    const struct {
        TableauObjet<QString>* tableau;
        QString genre;
        ChampNombre tau;
    } parties[] = {{&plan.ObjetPlancher, QStringLiteral("plancher"), ChampsPièce::TauPlancher()},
                   {&plan.ObjetPlafond, QStringLiteral("plafond"), ChampsPièce::TauPlafond()}};
    for (const auto& p : parties) {
        std::optional<CompositionPièce> c = LitComposition(p.tableau->at(k));
        if (!c)
            continue;
        bool compositionChangée = false;
        for (int i = 0; i < int(c->size()); ++i) {
            PartieComposition& partie = (*c)[std::size_t(i)];
            const QString numéro = i == 0 ? QString() : QStringLiteral(", partie %1").arg(i + 1);
            compositionChangée |= r.relit(partie.tau, où, QStringLiteral("Coefficient Tau du %1%2").arg(p.genre, numéro),
                                          true, p.tau);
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
        changé |= r.relit(p.hauteurDébut, où, QStringLiteral("Hauteur en XY1 (m)") + partie, true,
                          ChampsParoi::Hauteur(0));
        changé |= r.relit(p.hauteurMilieu, où, QStringLiteral("Hauteur moyenne (m)") + partie, true,
                          ChampsParoi::Hauteur(1));
        changé |= r.relit(p.hauteurFin, où, QStringLiteral("Hauteur en XY2 (m)") + partie, true,
                          ChampsParoi::Hauteur(2));
        changé |= r.relit(p.tau, où, QStringLiteral("Coefficient Tau") + partie, true, ChampsParoi::Tau());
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
    const QHash<int, QString> pièces = NomsDesPièces(plan);
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k) {
        const QString type = plan.ObjetType.at(k).texte();
        if (type == TypesObjets::Surface && !plan.ObjetPièce.at(k).isEmpty())
            RelitPièce(plan, k, pièces.value(k), r);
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

QString MessageNombresIllisibles(const QStringList& illisibles, const QStringList& paramétrageRemplacé)
{
    QStringList paragraphes;
    if (!illisibles.isEmpty())
        paragraphes << QStringLiteral("Le dessin tient des valeurs qui ne sont pas des nombres, ou que leur champ "
                                      "n'accepte pas. Aucun calcul ne les prend : la pièce qui en tient une n'a pas de "
                                      "perte, la partie de mur qui en tient une ne compte pas, tant qu'elles ne sont "
                                      "pas corrigées (« Propriétés » de la pièce ou du mur, site de l'étude, masques "
                                      "lointains) :\n")
                           + illisibles.join(u'\n');
    if (!paramétrageRemplacé.isEmpty())
        paragraphes << QStringLiteral("Le paramétrage du dessin tient des valeurs qui ne sont pas des nombres, que "
                                      "leur ligne n'accepte pas, ou qu'elle arrondit. Chacune est remplacée par la "
                                      "valeur retenue, que "
                                      "montre la fenêtre « Paramétrage », où elle se change, et que prennent les "
                                      "calculs :\n")
                           + paramétrageRemplacé.join(u'\n');
    return paragraphes.join(QStringLiteral("\n\n"));
}
