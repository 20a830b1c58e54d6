#include "floorheating/calcul_boucles.h"

#include "core/conversion_entier.h"
#include "core/enregistrement_boucle.h"
#include "core/fichiers.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "floorheating/bilan_boucles.h"
#include "floorheating/collecteurs_boucles.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/emission_tubes.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"
#include "floorheating/parcours_tube.h"
#include "floorheating/planchers_non_choisis.h"
#include "floorheating/recapitulation.h"
#include "floorheating/reference_boucles.h"
#include "floorheating/trace_refuse.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace FeuilleBoucle;

namespace TextesBoucles {
const QString AideRésultats = QStringLiteral("Cliquer sur les onglets pour voir les résultats correspondants.");
const QString Récapitulation = QStringLiteral("Récapitulation");
const QString FichierRemise = QStringLiteral("BoîteAuxLettresPlanchers.txt");
const QString AideFermeture =
    QStringLiteral("Cliquer sur un objet ou, cliquer dans une surface, pour afficher ses caractéristiques via le "
                   "bouton Propriété.\r\nOu lancer une commande en cliquant sur celle souhaitée dans la zone de "
                   "commandes.");
} // namespace TextesBoucles

namespace {

// Le calcul d'une boucle : ce qu'il faut pour résoudre une feuille.
class Résolution {
public:
    Résolution(QList<Grille>& feuilles, const QList<bool>& actives, const QStringList& noms,
               const EntréesCalculBoucles& e, Messages& m)
        : m_feuilles(feuilles)
        , m_actives(actives)
        , m_noms(noms)
        , m_entrées(e)
        , m_messages(m)
        , m_résolues(int(feuilles.size()), false)
        , m_échouées(int(feuilles.size()), false)
        , m_tubesPris(int(feuilles.size()))
        , m_tubes(int(feuilles.size()))
        , m_conditions(int(feuilles.size()))
        , m_débitAuPlusBas(int(feuilles.size()), false)
    {
    }

    QList<bool> résout();
    // Le tube que le diamètre « Automatique » de chaque boucle a pris ; vide sinon.
    const QStringList& tubesPris() const { return m_tubesPris; }
    // La température de départ et la pièce dont les boucles l'ont cherchée, quand elles
    // sont calculées.
    DépartInstallation départ() const;

private:
    bool active(int i) const { return m_actives.value(i, false) && !m_échouées[i]; }
    // Les boucles qui comptent : celles qui se calculent encore.
    QList<bool> comptent() const;
    // La pièce principale de la boucle : son objet du plan, et son nom tel que la feuille le
    // montre.
    int principale(int i) const { return IndicePièceprincipale(m_feuilles[i]); }
    QString nomPrincipale(int i) const { return m_feuilles[i].texte(LigneDésignation, ColonneValeur); }
    // La boucle telle que les messages la nomment : « n° 2 (« Boucle 2 ») ».
    QString désignation(int i) const { return DésignationBoucle(i + 1, m_noms.value(i)); }
    // Avant tout calcul, ce qui arrête une boucle sans qu'elle calcule rien : son tube, les
    // planchers et les pas de ses pièces. Chaque fait, d'une pièce ou de l'étude, est dit une
    // fois pour toutes les boucles qu'il arrête ; la feuille de chacune le garde.
    void vérifie();
    // Toutes les boucles, celles de la pièce `référence` donnant la température de départ ;
    // faux quand une boucle s'est arrêtée en route (son message dit pourquoi) : les pièces et
    // la référence sont à reprendre sans elle.
    bool résoutAvec(const QList<PiècePrincipale>& pièces, int référence);
    // Les boucles de la pièce `p`, ensemble, ses `apports` des autres boucles ôtés de ses
    // déperditions : la température de départ cherchée quand elle n'est pas encore trouvée,
    // puis le débit. Faux quand une boucle ne se calcule pas (arrêtée, message dit).
    bool résoutPièce(const PiècePrincipale& p, double apports);
    // Ce que les tronçons des boucles résolues qui ne sont pas de la pièce `p` lui donnent.
    double apportsReçus(const PiècePrincipale& p) const;
    // Les remarques d'une boucle résolue (débit au plus bas, surface trop chaude).
    void termine(int i);
    std::optional<QList<ConditionsTronçon>> conditions(int i, FaitsQuiArrêtentLesBoucles& faits);
    std::optional<DonnéesTube> tube(int i, FaitsQuiArrêtentLesBoucles& faits);
    // La boucle ne compte plus : ses résultats effacés, ses remarques ajoutées.
    void arrête(int i, const QStringList& remarques);
    void échec(int i, const QString& texte);

    QList<Grille>& m_feuilles;
    const QList<bool>& m_actives;
    const QStringList& m_noms;
    const EntréesCalculBoucles& m_entrées;
    Messages& m_messages;
    QList<bool> m_résolues;
    QList<bool> m_échouées;
    QStringList m_tubesPris;
    // Ce que `vérifie` a trouvé pour chaque boucle qui se calcule.
    QList<std::optional<DonnéesTube>> m_tubes;
    QList<QList<ConditionsTronçon>> m_conditions;
    QList<bool> m_débitAuPlusBas;
    float m_TDépart0 = 0;
    // La première boucle de la pièce dont la recherche a fixé `m_TDépart0` (-1 : aucune).
    int m_boucleDépart = -1;
};

DépartInstallation Résolution::départ() const
{
    DépartInstallation d;
    for (int i = 0; i < m_feuilles.size(); ++i) {
        if (m_résolues[i] && m_débitAuPlusBas[i])
            d.auDébitLePlusBas << i;
    }
    if (m_boucleDépart < 0 || !m_résolues.value(m_boucleDépart, false) || m_TDépart0 <= 0)
        return d;
    d.température = m_TDépart0;
    d.pièce = nomPrincipale(m_boucleDépart);
    d.objet = principale(m_boucleDépart);
    // La recherche part de 50 °C : la pièce n'y reçoit pas trop.
    d.auPlusHaut = m_TDépart0 >= 50;
    return d;
}

QList<bool> Résolution::comptent() const
{
    QList<bool> c;
    for (int i = 0; i < m_feuilles.size(); ++i)
        c << active(i);
    return c;
}

void Résolution::arrête(int i, const QStringList& remarques)
{
    // Une boucle qu'on ne peut pas calculer ne montre aucun chiffre à elle, et les autres
    // boucles ne la comptent pas.
    m_échouées[i] = true;
    EffaceRésultats(m_feuilles[i]);
    for (const QString& r : remarques)
        AjouteRemarque(m_feuilles[i], r);
}

void Résolution::échec(int i, const QString& texte)
{
    arrête(i, {texte});
    m_messages.information(texte, IcôneMessage::Critique, TextesBoucles::Titre);
}

void Résolution::vérifie()
{
    FaitsQuiArrêtentLesBoucles faits;
    for (int i = 0; i < m_feuilles.size(); ++i) {
        if (!active(i))
            continue;
        // Tous les faits qui arrêtent la boucle, pas seulement le premier.
        m_tubes[i] = tube(i, faits);
        m_conditions[i] = conditions(i, faits).value_or(QList<ConditionsTronçon>());
    }
    for (int i = 0; i < m_feuilles.size(); ++i) {
        const QStringList remarques = faits.remarques(désignation(i));
        if (active(i) && !remarques.isEmpty())
            arrête(i, remarques);
    }
    for (const QString& m : faits.messages())
        m_messages.information(m, IcôneMessage::Critique, TextesBoucles::Titre);
}

std::optional<DonnéesTube> Résolution::tube(int i, FaitsQuiArrêtentLesBoucles& faits)
{
    Grille& f = m_feuilles[i];
    QString libellé = f.texte(LigneTube, ColonneLibelléTube);
    if (libellé.endsWith(QStringLiteral(" : ")))
        libellé.chop(3);
    const QString fichier = FichierTubesMatière(int(Paramétrage::MatièresTube().indexOf(libellé)));
    const QString diamètre = f.texte(LigneTube, ColonneValeurDroite);
    const FichierTubes* tubes = m_entrées.catalogue.matière(fichier);
    // Un fait du catalogue des tubes : dit une fois pour toutes les boucles de cette matière
    // ou de ce tube.
    const auto arrêtée = [&](const QString& clé, const QString& texte) {
        faits.ajoute(clé, [texte](const QStringList&) { return texte; }, désignation(i));
    };
    if (fichier.isEmpty() || !tubes) {
        arrêtée(QStringLiteral("fichier de tubes\n") + libellé,
                FaitsBoucles::FichierTubesIntrouvable(fichier.isEmpty() ? libellé : fichier, libellé));
        return std::nullopt;
    }
    if (diamètre == QStringLiteral("Automatique")) {
        if (const TubeCatalogue* t = TubeAutomatique(*tubes)) {
            AjouteRemarque(f, QStringLiteral("Diamètre « Automatique » : le tube « %1 » est pris, le premier du "
                                             "fichier de tubes « %2.txt » dont le diamètre extérieur est compris "
                                             "entre %3 et %4 mm.")
                                  .arg(t->désignation, fichier, NombreEnTexte(DiamètreListeMin),
                                       NombreEnTexte(DiamètreListeMax)));
            m_tubesPris[i] = t->désignation;
            return m_entrées.catalogue.tube(fichier, t->désignation);
        }
        arrêtée(QStringLiteral("automatique\n") + fichier, FaitsBoucles::AucunTubeAutomatique(fichier));
        return std::nullopt;
    }
    const std::optional<DonnéesTube> d = m_entrées.catalogue.tube(fichier, diamètre);
    if (!d)
        arrêtée(QStringLiteral("tube\n%1\n%2").arg(fichier, diamètre), FaitsBoucles::TubeAbsent(diamètre, fichier));
    return d;
}

// Les conditions de chaque tronçon de la feuille, de la ligne 15 à la première sans Ta :
// le plancher de sa pièce, chargé de « Planchers.ini », ses résistances, et sa
// température équivalente. Chaque tronçon est vérifié : son plancher (choisi, parmi ceux
// de l'étude, complet, qui partage la chaleur des tubes) et son pas de pose ; ce qui ne va
// pas est relevé dans `faits`, et rien n'est rendu.
std::optional<QList<ConditionsTronçon>> Résolution::conditions(int i, FaitsQuiArrêtentLesBoucles& faits)
{
    using namespace FaitsBoucles;
    Grille& f = m_feuilles[i];
    const QString boucle = désignation(i);
    QList<ConditionsTronçon> conditions;
    bool complètes = true;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
        const QString plancher = f.texte(l, ColPlancher), pièce = f.texte(l, ColPièce), pas = f.texte(l, ColPas);
        // Le fait d'une pièce ou d'un plancher de l'étude, dit une fois pour toutes les
        // boucles qu'il arrête.
        const auto arrêtée = [&](const QString& clé, const FaitsQuiArrêtentLesBoucles::Texte& texte) {
            faits.ajoute(clé, texte, boucle, pièce);
            complètes = false;
        };
        if (!PasDuModèle(pas))
            arrêtée(QStringLiteral("pas\n") + pas, [pas](const QStringList& p) { return PasRefusé(pas, p); });
        if (plancher.trimmed().isEmpty()) {
            arrêtée(QStringLiteral("sans type"), SansTypeDePlancher);
            continue;
        }
        const EnregistrementPlanchersIni* p = TrouvePlancher(m_entrées.planchers, plancher);
        if (!p) {
            arrêtée(QStringLiteral("hors étude\n") + plancher,
                    [plancher](const QStringList& pièces) { return PlancherHorsÉtude(plancher, pièces); });
            continue;
        }
        Grille couches = FeuilleCouchesBoucle(*p);
        ConditionsTronçon c;
        if (CalculRésistanceBoucle(couches, &c.côtés) != IssueCouches::Calculé) {
            arrêtée(QStringLiteral("incomplet\n") + plancher,
                    [plancher](const QStringList&) { return PlancherIncomplet(plancher); });
            continue;
        }
        if (c.côtés.Ru == 0 || c.côtés.Rd == 0 || !PartCalculable(c.côtés.s)) {
            arrêtée(QStringLiteral("partage\n") + plancher,
                    [plancher](const QStringList&) { return PlancherSansPartage(plancher); });
            continue;
        }
        const float Ta = float(NombreCase(f, l, ColTa));
        const float TaSous = float(NombreCase(f, l, ColTaSous));
        c.Teq = Ta * c.côtés.s + (1 - c.côtés.s) * TaSous;
        conditions << c;
    }
    if (!complètes)
        return std::nullopt;
    return conditions;
}

bool Résolution::résoutPièce(const PiècePrincipale& p, double apports)
{
    QList<BoucleÀRésoudre> boucles;
    QList<int> indices;
    for (int i : p.boucles) {
        Grille& f = m_feuilles[i];
        // Le tube et les conditions des tronçons, vérifiés avant tout calcul.
        if (!m_tubes[i] || f.texte(PremierTronçon, ColTa).isEmpty())
            continue;
        if (apports >= 0) {
            f.fixeTexte(LigneApportsTubes, ColonneValeur, TexteMasque(apports, "###,###"));
            f.fixeTexte(LigneApportsTubes, ColonneValeur + 1, TexteMasque(apports, "###,###"));
        }
        boucles << BoucleÀRésoudre{&f, &m_conditions[i], &*m_tubes[i]};
        indices << i;
    }
    if (boucles.isEmpty())
        return true;
    float débit = DébitLePlusHaut;
    const bool cherche = m_TDépart0 == 0;
    const RésultatÉmissionBoucle r = PlancherCalculEmissions(boucles, débit, p.pièce, m_TDépart0);
    if (cherche && m_TDépart0 != 0)
        m_boucleDépart = indices.first();
    const int i = indices.value(r.boucle, indices.first());
    const Grille& f = m_feuilles[i];
    switch (r.issue) {
    case IssueÉmission::Calculée:
        break;
    case IssueÉmission::PasDeSolution: {
        const QString fait = QStringLiteral("pas de solution : de 50 °C à 1 °C, aucune température de départ ne "
                                            "laisse la pièce « %1 » sans excès d'émission")
                                 .arg(nomPrincipale(i));
        QStringList désignations;
        for (int j : indices) {
            désignations << désignation(j);
            arrête(j, {FaitArrêtantDesBoucles({désignation(j)}, fait)});
        }
        m_messages.information(FaitArrêtantDesBoucles(désignations, fait), IcôneMessage::Critique,
                               TextesBoucles::Titre);
        return false;
    }
    // Vérifiés avant le calcul (`vérifie`) : ne se présentent pas ici.
    case IssueÉmission::PasInconnu:
        échec(i, FaitArrêtantDesBoucles({désignation(i)}, FaitsBoucles::PasRefusé(f.texte(r.ligne, ColPas),
                                                                                   {f.texte(r.ligne, ColPièce)})));
        return false;
    case IssueÉmission::RésistancesAbsentes:
    case IssueÉmission::PartIncalculable:
        échec(i, FaitArrêtantDesBoucles({désignation(i)},
                                        FaitsBoucles::PlancherSansPartage(f.texte(r.ligne, ColPlancher))));
        return false;
    }
    for (int j : indices) {
        m_feuilles[j].fixeTexte(PremierTronçon, ColEntrée, TexteMasque(m_TDépart0, "#0.00"));
        m_résolues[j] = true;
        m_débitAuPlusBas[j] = r.débitAuPlusBas;
    }
    return true;
}

void Résolution::termine(int i)
{
    Grille& f = m_feuilles[i];
    if (m_débitAuPlusBas[i])
        AjouteRemarque(f, QStringLiteral("Débit au plus bas (10 kg/h) : à la température de départ de %1 °C, la "
                                         "boucle donne encore à la pièce « %2 » plus que ce qui lui manque ; son "
                                         "débit n'est pas réduit davantage, et sa surface chauffante et sa "
                                         "température de surface sont celles de ce débit.")
                              .arg(TexteMasque(m_TDépart0, "#0.00"), nomPrincipale(i)));
    // La température de surface au-dessus de la limite des réglages se signale.
    const double limite = ValeurSaisie(m_entrées.températureSolMaximale);
    const QString surface = f.texte(LigneTempératureSurface, ColonneValeurDroite);
    if (limite > 0 && !surface.trimmed().isEmpty() && NombreCase(f, LigneTempératureSurface, ColonneValeurDroite) > limite) {
        f.format(LigneTempératureSurface, ColonneValeurDroite).couleurFond = Couleurs::Rouge;
        f.format(LigneTempératureSurface, ColonneValeurDroite).couleurTexte = Couleurs::Blanc;
        AjouteRemarque(f, QStringLiteral("Température de surface %1 °C au-dessus de la limite de %2 °C des "
                                         "réglages.")
                              .arg(surface.trimmed(), NombreEnTexte(limite)));
    }
}

double Résolution::apportsReçus(const PiècePrincipale& p) const
{
    // Une boucle en échec, ou pas encore résolue, ne donne rien à la pièce.
    double apports = 0;
    for (int j = 0; j < m_feuilles.size(); ++j) {
        if (!p.boucles.contains(j) && m_résolues[j] && !m_échouées[j])
            apports += ÉmissionHauteDansLaPièce(m_feuilles[j], p.pièce);
    }
    return apports;
}

bool Résolution::résoutAvec(const QList<PiècePrincipale>& pièces, int référence)
{
    m_résolues.fill(false);
    m_débitAuPlusBas.fill(false);
    m_TDépart0 = 0;
    m_boucleDépart = -1;
    const PiècePrincipale& réf = pièces[référence];
    // Quand aucune autre boucle ne traverse la pièce de référence, elle ne reçoit rien : ses
    // boucles donnent la température de départ, puis chaque autre pièce qu'aucune boucle
    // d'ailleurs ne traverse se résout à cette température, une fois pour toutes.
    if (!réf.traversée) {
        if (!résoutPièce(réf, 0))
            return false;
        for (int p = 0; p < pièces.size(); ++p) {
            if (p != référence && !pièces[p].traversée && !résoutPièce(pièces[p], 0))
                return false;
        }
    }
    // Les pièces qui reçoivent des boucles d'ailleurs (toutes, quand la référence en est) se
    // résolvent de nouveau jusqu'à ce que la chaleur que chacune reçoit s'établisse. Chaque
    // reprise les résout toutes avec les apports de la précédente : aucune ne voit ce qu'une
    // autre vient de calculer dans la même reprise, et rien ne dépend de leur ordre.
    QList<int> reprises;
    for (int p = 0; p < pièces.size(); ++p) {
        if (pièces[p].traversée || réf.traversée)
            reprises << p;
    }
    if (reprises.isEmpty())
        return true;
    QList<double> apports(pièces.size(), 0);
    for (int p : reprises)
        apports[p] = apportsReçus(pièces[p]);
    // La reprise d'avant : les apports qu'elle a pris, ses débits et sa température de départ.
    struct Reprise {
        QList<double> apports;
        QList<float> débits;
        float départ = 0;
    };
    std::optional<Reprise> précédente;
    // Ce avec quoi chaque pièce a été résolue en dernier : ses apports et la température de
    // départ. Une pièce dont rien n'a changé depuis donnerait les mêmes chiffres : elle les
    // garde sans se résoudre de nouveau.
    QList<double> apportsPris(pièces.size(), std::numeric_limits<double>::quiet_NaN());
    QList<float> départPris(pièces.size(), -1);
    const auto résoutSiChangé = [&](int p) {
        if (apports[p] == apportsPris[p] && départPris[p] == m_TDépart0)
            return true;
        if (p == référence)
            m_TDépart0 = 0;
        if (!résoutPièce(pièces[p], apports[p]))
            return false;
        apportsPris[p] = apports[p];
        départPris[p] = m_TDépart0;
        return true;
    };
    int reprise = 1;
    for (;; ++reprise) {
        if (réf.traversée && !résoutSiChangé(référence))
            return false;
        for (int p : reprises) {
            if (p != référence && !résoutSiChangé(p))
                return false;
        }
        bool établis = true, commeAvant = précédente.has_value(), sansExcès = true;
        QList<double> reçus = apports;
        for (int p : reprises) {
            reçus[p] = apportsReçus(pièces[p]);
            établis = établis && std::abs(reçus[p] - apports[p]) <= ÉcartApportsÉtablis;
            commeAvant = commeAvant && std::abs(reçus[p] - précédente->apports[p]) <= ÉcartApportsÉtablis;
            sansExcès = sansExcès && reçus[p] <= apports[p] + ÉcartApportsÉtablis;
        }
        if (établis)
            return true;
        // Les débits se cherchent au kg/h près : des pièces qui se chauffent l'une l'autre
        // peuvent ne trouver aucun débit qui rende juste ce qu'elles ont compté, et passer
        // d'une reprise à l'autre entre deux états voisins (chaque débit à 1 kg/h près, la
        // même température de départ), chacun donnant les apports que l'autre a pris. Des
        // deux, celui où aucune pièce ne reçoit plus qu'elle n'a compté est gardé : ses
        // apports ne bougent plus que de ce kg/h, et aucune pièce n'y a d'excès.
        QList<float> débits;
        for (int p : reprises)
            for (int i : pièces[p].boucles)
                débits << float(NombreCase(m_feuilles[i], LigneDébit, ColonneValeurDroite));
        if (commeAvant && sansExcès && précédente->départ == m_TDépart0) {
            bool voisins = précédente->débits.size() == débits.size();
            for (int i = 0; voisins && i < débits.size(); ++i)
                voisins = std::abs(débits[i] - précédente->débits[i]) <= 1;
            if (voisins)
                return true;
        }
        if (reprise >= m_entrées.reprisesMax)
            break;
        précédente = Reprise{apports, débits, m_TDépart0};
        apports = reçus;
    }
    // Les apports ne s'établissent pas : aucune boucle de ces pièces n'a de chiffre juste.
    const QString fait = FaitsBoucles::ApportsNonÉtablis(reprise);
    QStringList boucles;
    for (int p : reprises) {
        for (int i : pièces[p].boucles) {
            boucles << désignation(i);
            m_résolues[i] = false;
            arrête(i, {FaitArrêtantDesBoucles({désignation(i)}, fait)});
        }
    }
    m_messages.information(FaitArrêtantDesBoucles(boucles, fait), IcôneMessage::Critique, TextesBoucles::Titre);
    return true;
}

QList<bool> Résolution::résout()
{
    vérifie();
    // La référence : la première pièce qui se propose (`RéférencesParOrdre`). Une boucle qui
    // s'arrête en route ne compte plus : les pièces et la référence se reprennent sans elle.
    for (;;) {
        const QList<PiècePrincipale> pièces = PiècesPrincipales(m_feuilles, comptent());
        const QList<int> ordre = RéférencesParOrdre(m_feuilles, pièces);
        if (ordre.isEmpty() || résoutAvec(pièces, ordre.first()))
            break;
    }
    for (int i = 0; i < m_feuilles.size(); ++i) {
        if (m_résolues[i])
            termine(i);
    }
    return m_résolues;
}

} // namespace

QString LégendeOnglet(int numéro, const QString& nom, const QString& pièce, bool calculée)
{
    QStringList suite;
    if (!pièce.trimmed().isEmpty() && pièce != nom)
        suite << pièce;
    if (!calculée)
        suite << QStringLiteral("non calculée");
    const QString désignation = DésignationBoucle(numéro, nom);
    return suite.isEmpty() ? désignation : désignation + QStringLiteral(" : ") + suite.join(QStringLiteral(", "));
}

double RayonCourbureCalcul(const ModèlePlan& plan, const Paramétrage& paramétrage)
{
    return plan.communs.RayonCourbure != 0 ? plan.communs.RayonCourbure : ValeurSaisie(paramétrage.distances[2]) * 100;
}

QString FichierTubesMatière(int indice)
{
    switch (indice) {
    case 0:
        return QStringLiteral("Polyéthylène");
    case 1:
    case 2:
        return QStringLiteral("Cuivre");
    case 3:
        return QStringLiteral("Acier noir");
    default:
        return {};
    }
}

QList<bool> CalculBoucle(QList<Grille>& feuilles, const QList<bool>& actives, const EntréesCalculBoucles& entrées,
                         Messages& messages, QStringList* tubesPris, const QStringList& noms,
                         DépartInstallation* départ)
{
    Résolution résolution(feuilles, actives, noms, entrées, messages);
    const QList<bool> résolues = résolution.résout();
    ÉcritBilansPièces(feuilles, résolues);
    // La perte de charge n'est calculée pour aucune boucle : sa case le dit.
    for (int i = 0; i < feuilles.size(); ++i) {
        if (résolues.value(i, false))
            feuilles[i].fixeTexte(LignePerteCharge, ColonneValeurDroite, TextesBoucles::PerteDeChargeNonCalculée);
    }
    if (tubesPris)
        *tubesPris = résolution.tubesPris();
    if (départ)
        *départ = résolution.départ();
    return résolues;
}

QString MessageSiteÀChoisir(const QString& températureExtérieure)
{
    // Là où le site se choisit, comme la boîte d'aide le dit.
    const QString oùChoisir = QStringLiteral("clic droit sur la grille des propriétés, « Site de l'étude… »");
    const QString lue = températureExtérieure.trimmed();
    if (lue.isEmpty())
        return QStringLiteral("Le site de l'étude n'est pas choisi : les boucles ne se calculent pas sans sa "
                              "température extérieure corrigée. Choisir le site (%1) avant le calcul des boucles.")
            .arg(oùChoisir);
    return QStringLiteral("La température extérieure corrigée du site (« %1 ») n'est pas un nombre : choisir de "
                          "nouveau le site de l'étude (%2) avant le calcul des boucles.")
        .arg(lue, oùChoisir);
}

RésultatsCalculBoucles CalculPlancher(const EntréesCalculBoucles& e, Messages& messages,
                                      const std::function<void(int)>& progression)
{
    RésultatsCalculBoucles r;
    const ModèlePlan& plan = *e.plan;
    double Te = 0;
    if (!EstNombre(e.températureExtérieure, &Te)) {
        messages.information(MessageSiteÀChoisir(e.températureExtérieure), IcôneMessage::Critique,
                             TextesBoucles::Titre);
        r.arrêté = true;
        return r;
    }
    // Les boucles : les objets « Tube » du plan, dans leur ordre.
    for (int k = 1; k <= plan.IndiceObjetEnCours() && k < plan.nombreEmplacements(); ++k) {
        if (plan.ObjetType.at(k).texte() == TypesObjets::Tube)
            r.tubes << k;
    }
    const LocauxPlan locaux(plan);
    const QList<CollecteurBoucle> collecteurs = CollecteursDesBoucles(plan, r.tubes);
    PlanchersNonChoisis plancherNonChoisi;
    TypesPlancherManquants typesManquants;
    // Parcourues : les boucles dont le tube a été suivi dans les pièces ; actives : celles
    // que la résolution calcule.
    QList<bool> parcourues, actives;
    // Ce que le tube de chaque boucle passe hors de toute pièce (m).
    QList<double> horsDesPièces;
    const int N = int(r.tubes.size());
    for (int D = 0; D < N; ++D) {
        if (progression)
            progression(EnEntierBorné<int>(100.0 * D / N));
        const int k = r.tubes[D];
        const EnregistrementBoucle boucle = LitEnregistrementBoucle(plan.ObjetBoucle.at(k));
        const QString matière = Paramétrage::MatièresTube().value(boucle.matériau);
        Grille f;
        DisposeFeuilleBoucle(f, D + 1, matière, boucle.diamètre, e.couleurInterface, boucle.nom);
        const QString numéro = NuméroCollecteurBoucle(collecteurs[D].collecteur, collecteurs[D].rang);
        for (int c : {ColonneValeur, ColonneValeur + 1})
            f.fixeTexte(LigneNuméro, c, numéro);
        const QString nommée = DésignationBoucle(D + 1, boucle.nom);
        // Un tube qui ne se mesure pas comme il est tracé (un coude qui repart en arrière sans
        // tenir sur ses côtés, un passage dans une pièce plus court que ses coudes) ou qui ne
        // passe dans aucune pièce n'est pas calculé : sa boucle est refusée, le message dit où.
        const TubeParcouru parcours = ParcoursVérifié(locaux, k, e.rayonCourbure);
        const bool parcourue = !parcours.refus;
        bool active = parcourue;
        if (parcourue) {
            QStringList sansDéperditions;
            RemplitFeuilleBoucle(f, parcours.morceaux, plan, float(Te), &sansDéperditions);
            // Une pièce sans type de plancher arrête la boucle. Chaque pièce est dite une fois
            // pour toutes les boucles : avec les pièces sans déperditions quand elle n'en a pas,
            // avec les autres pièces sans type sinon ; la feuille de la boucle le garde en
            // remarque.
            QStringList sansType;
            const int dernier = DernierTronçon(f);
            for (int l = PremierTronçon; l <= dernier; ++l) {
                if (f.texte(l, ColPlancher).trimmed().isEmpty() && !sansType.contains(f.texte(l, ColPièce)))
                    sansType << f.texte(l, ColPièce);
            }
            QStringList sansTypeNiDéperditions, sansTypeSeul;
            for (const QString& pièce : sansDéperditions) {
                plancherNonChoisi.ajoute(pièce, nommée, sansType.contains(pièce));
                if (sansType.contains(pièce))
                    sansTypeNiDéperditions << pièce;
            }
            for (const QString& pièce : sansType) {
                if (!sansDéperditions.contains(pièce)) {
                    typesManquants.ajoute(pièce, nommée);
                    sansTypeSeul << pièce;
                }
            }
            if (!sansTypeNiDéperditions.isEmpty())
                AjouteRemarque(f, PlanchersNonChoisis::remarqueBoucleArrêtée(sansTypeNiDéperditions));
            if (!sansTypeSeul.isEmpty())
                AjouteRemarque(f, TypesPlancherManquants::texte({nommée}, sansTypeSeul));
            active = sansType.isEmpty();
        } else {
            // La pièce où le tube passe, pour que sa feuille et la récapitulation la disent.
            if (parcours.pièce != 0) {
                for (int c : {ColonneValeur, ColonneValeur + 1})
                    f.fixeTexte(LigneDésignation, c, locaux.nom(parcours.pièce));
                f.fixeTexte(LigneDésignation, ColIndice, QString::number(parcours.pièce));
            }
            const QString texte =
                QStringLiteral("Boucle %1 : %2 ; la boucle n'est pas calculée.").arg(nommée, *parcours.refus);
            AjouteRemarque(f, texte);
            messages.information(texte, IcôneMessage::Critique, TextesBoucles::Titre);
        }
        f.redessin = true;
        r.feuilles << f;
        r.noms << boucle.nom;
        horsDesPièces << LongueurHorsDesPièces(parcours.morceaux);
        parcourues << parcourue;
        actives << active;
    }
    // Les pièces sans déperditions, puis celles sans type de plancher, dites chacune une fois
    // pour toutes les boucles.
    if (!plancherNonChoisi.vide())
        messages.information(plancherNonChoisi.message(), IcôneMessage::Critique, TextesBoucles::Titre);
    if (!typesManquants.vide())
        messages.information(typesManquants.message(), IcôneMessage::Critique, TextesBoucles::Titre);
    QStringList tubesPris;
    r.résolues = CalculBoucle(r.feuilles, actives, e, messages, &tubesPris, r.noms, &r.départ);
    for (int D = 0; D < N; ++D)
        r.légendes << LégendeOnglet(D + 1, r.noms[D], r.feuilles[D].texte(LigneDésignation, ColonneValeur),
                                    r.résolues.value(D, false));
    r.récapitulation =
        FeuilleRécapitulation(r.feuilles, parcourues, r.résolues, plan, e.couleurInterface, tubesPris, r.noms,
                              horsDesPièces, r.départ);
    r.remise = BoîteAuxLettresPlanchers(r.récapitulation);
    if (!e.cheminRemise.isEmpty()) {
        QString erreur;
        r.remiseÉcrite = EnregistreFichier(e.cheminRemise, r.remise, &erreur);
        if (!r.remiseÉcrite)
            messages.information(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2")
                                     .arg(TextesBoucles::FichierRemise, erreur),
                                 IcôneMessage::Critique, TextesBoucles::Titre);
    }
    r.aide = TextesBoucles::AideRésultats;
    return r;
}
