#include "floorheating/calcul_boucles.h"

#include "core/conversion_entier.h"
#include "core/enregistrement_boucle.h"
#include "core/fichiers.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/pas_pose.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "floorheating/bilan_boucles.h"
#include "floorheating/couches_boucle.h"
#include "floorheating/emission_boucle.h"
#include "floorheating/feuille_boucle.h"
#include "floorheating/locaux_boucles.h"
#include "floorheating/parcours_tube.h"
#include "floorheating/planchers_non_choisis.h"
#include "floorheating/recapitulation.h"
#include "floorheating/trace_refuse.h"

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
    {
    }

    QList<bool> résout();
    // Le tube que le diamètre « Automatique » de chaque boucle a pris ; vide sinon.
    const QStringList& tubesPris() const { return m_tubesPris; }

private:
    bool active(int i) const { return m_actives.value(i, false) && !m_échouées[i]; }
    QString principale(int i) const { return m_feuilles[i].texte(LigneDésignation, ColonneValeur); }
    // La boucle telle que ses messages la nomment : « Boucle n° 2 (« Boucle 2 ») ».
    QString nommée(int i) const { return QStringLiteral("Boucle ") + DésignationBoucle(i + 1, m_noms.value(i)); }
    // Une autre feuille que `i` (ou que `i` et `j`) a-t-elle un tronçon dans la pièce ?
    bool traverséeAilleurs(int i, const QString& pièce) const;
    void résoutBoucle(int i, bool référence);
    std::optional<QList<ConditionsTronçon>> conditions(int i);
    std::optional<DonnéesTube> tube(int i);
    void échec(int i, const QString& texte);

    QList<Grille>& m_feuilles;
    const QList<bool>& m_actives;
    const QStringList& m_noms;
    const EntréesCalculBoucles& m_entrées;
    Messages& m_messages;
    QList<bool> m_résolues;
    QList<bool> m_échouées;
    QStringList m_tubesPris;
    float m_TDépart0 = 0;
};

bool Résolution::traverséeAilleurs(int i, const QString& pièce) const
{
    for (int j = 0; j < m_feuilles.size(); ++j) {
        if (j == i)
            continue;
        const Grille& f = m_feuilles[j];
        for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColPièce).isEmpty(); ++l) {
            if (f.texte(l, ColPièce) == pièce)
                return true;
        }
    }
    return false;
}

void Résolution::échec(int i, const QString& texte)
{
    // Une boucle qu'on ne peut pas calculer ne montre aucun chiffre à elle, et les autres
    // boucles ne la comptent pas.
    m_échouées[i] = true;
    EffaceRésultats(m_feuilles[i]);
    AjouteRemarque(m_feuilles[i], texte);
    m_messages.information(texte, IcôneMessage::Critique, TextesBoucles::Titre);
}

std::optional<DonnéesTube> Résolution::tube(int i)
{
    Grille& f = m_feuilles[i];
    QString libellé = f.texte(LigneTube, ColonneLibelléTube);
    if (libellé.endsWith(QStringLiteral(" : ")))
        libellé.chop(3);
    const QString fichier = FichierTubesMatière(int(Paramétrage::MatièresTube().indexOf(libellé)));
    const QString désignation = f.texte(LigneTube, ColonneValeurDroite);
    const FichierTubes* tubes = m_entrées.catalogue.matière(fichier);
    if (fichier.isEmpty() || !tubes) {
        échec(i, QStringLiteral("%1 : le fichier de tubes « %2.txt » de la matière « %3 » est introuvable dans le "
                                "dossier « Tubes » ; la boucle n'est pas calculée.")
                     .arg(nommée(i), fichier.isEmpty() ? libellé : fichier, libellé));
        return std::nullopt;
    }
    if (désignation == QStringLiteral("Automatique")) {
        for (const TubeCatalogue& t : tubes->tubes) {
            if (t.diamètreExtérieur > DiamètreListeMin && t.diamètreExtérieur < DiamètreListeMax
                && t.dimensionsComplètes()) {
                AjouteRemarque(f, QStringLiteral("Diamètre « Automatique » : le tube « %1 » est pris, le premier de "
                                                 "la liste des tubes « %2 ».")
                                      .arg(t.désignation, fichier));
                m_tubesPris[i] = t.désignation;
                return m_entrées.catalogue.tube(fichier, t.désignation);
            }
        }
        échec(i, QStringLiteral("%1 : le fichier de tubes « %2.txt » ne propose aucun tube de diamètre extérieur "
                                "compris entre 15 et 23 mm pour le diamètre « Automatique » ; la boucle n'est pas "
                                "calculée.")
                     .arg(nommée(i), fichier));
        return std::nullopt;
    }
    const std::optional<DonnéesTube> d = m_entrées.catalogue.tube(fichier, désignation);
    if (!d)
        échec(i, QStringLiteral("%1 : le tube « %2 » n'est pas dans le fichier de tubes « %3.txt », ou ses "
                                "dimensions y sont incomplètes ; la boucle n'est pas calculée.")
                     .arg(nommée(i), désignation, fichier));
    return d;
}

// Les conditions de chaque tronçon de la feuille, de la ligne 15 à la première sans Ta :
// le plancher de sa pièce, chargé de « Planchers.ini », ses résistances, et sa
// température équivalente. Rien quand un plancher manque ou est incomplet (la boucle
// est alors en échec).
std::optional<QList<ConditionsTronçon>> Résolution::conditions(int i)
{
    Grille& f = m_feuilles[i];
    QList<ConditionsTronçon> conditions;
    for (int l = PremierTronçon; l < f.lignes() && !f.texte(l, ColTa).isEmpty(); ++l) {
        const QString plancher = f.texte(l, ColPlancher);
        if (plancher.trimmed().isEmpty()) {
            const QString boucle = DésignationBoucle(i + 1, m_noms.value(i));
            échec(i, TypesPlancherManquants::texte({boucle}, {f.texte(l, ColPièce)}));
            return std::nullopt;
        }
        const EnregistrementPlanchersIni* p = TrouvePlancher(m_entrées.planchers, plancher);
        if (!p) {
            échec(i, QStringLiteral("%1 : le plancher « %2 » de la pièce « %3 » n'est pas parmi les planchers "
                                    "choisis pour l'étude (« Planchers.ini ») ; la boucle n'est pas calculée.")
                         .arg(nommée(i), plancher, f.texte(l, ColPièce)));
            return std::nullopt;
        }
        Grille couches = FeuilleCouchesBoucle(*p);
        ConditionsTronçon c;
        if (CalculRésistanceBoucle(couches, &c.côtés) != IssueCouches::Calculé) {
            échec(i, QStringLiteral("%1 : le plancher « %2 » est incomplet : il lui faut au moins une couche avec "
                                    "son épaisseur et sa conductivité de chaque côté de l'axe des tubes, et le "
                                    "coefficient d'échange de chaque côté ; la boucle n'est pas calculée.")
                         .arg(nommée(i), plancher));
            return std::nullopt;
        }
        const float Ta = float(NombreCase(f, l, ColTa));
        const float TaSous = float(NombreCase(f, l, ColTaSous));
        c.Teq = Ta * c.côtés.s + (1 - c.côtés.s) * TaSous;
        conditions << c;
    }
    return conditions;
}

void Résolution::résoutBoucle(int i, bool référence)
{
    Grille& f = m_feuilles[i];
    const std::optional<DonnéesTube> donnéesTube = tube(i);
    if (!donnéesTube)
        return;
    const std::optional<QList<ConditionsTronçon>> conditionsTronçons = conditions(i);
    if (!conditionsTronçons)
        return;
    float débit = 300;
    const QString pièce = principale(i);
    bool calculée = false;
    bool débitAuPlusBas = false;
    // Un parcours par ligne de tronçon ; chacun calcule toute la boucle, chaque tronçon
    // dans les conditions de sa pièce : les parcours suivants ne font que reprendre la
    // température de départ et le débit trouvés.
    for (int l = PremierTronçon; l < f.lignes(); ++l) {
        if (!référence && f.texte(l, ColTa).isEmpty())
            break;
        const float Ta = float(NombreCase(f, l, ColTa));
        const float TaSous = float(NombreCase(f, l, ColTaSous));
        const float pas = float(NombreCase(f, l, ColPas));
        if (référence && Ta == 0 && TaSous == 0 && pas == 0)
            break;
        if (!référence && l == PremierTronçon)
            f.fixeTexte(PremierTronçon, ColEntrée, TexteMasque(m_TDépart0, "#0.00"));
        const RésultatÉmissionBoucle r =
            PlancherCalculEmissions(f, débit, *conditionsTronçons, pièce, m_TDépart0, *donnéesTube);
        switch (r.issue) {
        case IssueÉmission::Calculée:
            break;
        case IssueÉmission::PasDeSolution:
            échec(i, QStringLiteral("%1 : pas de solution : de 50 °C à 1 °C, aucune température de départ ne "
                                    "laisse la pièce « %2 » sans excès d'émission ; la boucle n'est pas "
                                    "calculée.")
                         .arg(nommée(i), pièce));
            return;
        case IssueÉmission::PasInconnu:
            échec(i, QStringLiteral("%1 : le pas de pose « %2 » de la pièce « %3 » n'est pas un pas que le "
                                    "calcul prend (de %4 à %5 m) ; le taper dans la boîte « Pas de la grille (m) » "
                                    "du dialogue de la pièce (un clic dans la pièce, puis « Propriétés ») ; la "
                                    "boucle n'est pas calculée.")
                         .arg(nommée(i), f.texte(r.ligne, ColPas), f.texte(r.ligne, ColPièce),
                              TexteMasque(PasDePoseMinimal, "0.00"), TexteMasque(PasDePoseMaximal, "0.00")));
            return;
        case IssueÉmission::RésistancesAbsentes:
        case IssueÉmission::PartIncalculable:
            échec(i, QStringLiteral("%1 : le plancher « %2 » ne partage pas la chaleur des tubes entre le haut et "
                                    "le bas ; la boucle n'est pas calculée.")
                         .arg(nommée(i), f.texte(r.ligne, ColPlancher)));
            return;
        }
        calculée = true;
        débitAuPlusBas = r.débitAuPlusBas;
        f.fixeTexte(PremierTronçon, ColEntrée, TexteMasque(m_TDépart0, "#0.00"));
    }
    if (!calculée)
        return;
    m_résolues[i] = true;
    if (débitAuPlusBas)
        AjouteRemarque(f, QStringLiteral("Débit au plus bas (10 kg/h) : à la température de départ de %1 °C, la "
                                         "boucle donne encore à la pièce « %2 » plus que ce qui lui manque ; son "
                                         "débit n'est pas réduit davantage, et sa surface chauffante et sa "
                                         "température de surface sont celles de ce débit.")
                              .arg(TexteMasque(m_TDépart0, "#0.00"), pièce));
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

QList<bool> Résolution::résout()
{
    const int N = int(m_feuilles.size());
    // 1. La boucle de référence : seule dans sa pièce principale, la plus chargée par m².
    int référence = -1;
    float chargeMax = 0;
    for (int i = 0; i < N; ++i) {
        if (!active(i) || traverséeAilleurs(i, principale(i)))
            continue;
        const float surface = float(NombreCase(m_feuilles[i], LigneSurface, ColonneValeur));
        if (!(surface > 0))
            continue;
        const float charge = float(NombreCase(m_feuilles[i], LigneDéperditions, ColonneValeur)) / surface;
        if (charge > chargeMax) {
            chargeMax = charge;
            référence = i;
        }
    }
    if (référence < 0) {
        for (int i = 0; i < N && référence < 0; ++i) {
            if (active(i))
                référence = i;
        }
    }
    if (référence < 0)
        return m_résolues;
    // 2. La référence donne la température de départ.
    résoutBoucle(référence, true);
    // 3. Les autres boucles seules dans leur pièce principale.
    for (int i = 0; i < N; ++i) {
        if (i != référence && active(i) && !traverséeAilleurs(i, principale(i)))
            résoutBoucle(i, false);
    }
    // 4. Les boucles qui restent, avec les apports des tubes des autres boucles.
    for (int i = 0; i < N; ++i) {
        if (!active(i) || m_résolues[i])
            continue;
        const QString pièce = principale(i);
        // Une boucle en échec ne donne rien à la pièce.
        double apports = 0;
        for (int j = 0; j < N; ++j) {
            if (!m_échouées[j])
                apports += ÉmissionHauteDansLaPièce(m_feuilles[j], pièce);
        }
        if (apports >= 0) {
            m_feuilles[i].fixeTexte(LigneApportsTubes, ColonneValeur, TexteMasque(apports, "###,###"));
            m_feuilles[i].fixeTexte(LigneApportsTubes, ColonneValeur + 1, TexteMasque(apports, "###,###"));
        }
        résoutBoucle(i, false);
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
                         Messages& messages, QStringList* tubesPris, const QStringList& noms)
{
    Résolution résolution(feuilles, actives, noms, entrées, messages);
    const QList<bool> résolues = résolution.résout();
    ÉcritBilansPièces(feuilles, résolues);
    if (tubesPris)
        *tubesPris = résolution.tubesPris();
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
    PlanchersNonChoisis plancherNonChoisi;
    TypesPlancherManquants typesManquants;
    // Parcourues : les boucles dont le tube a été suivi dans les pièces ; actives : celles
    // que la résolution calcule.
    QList<bool> parcourues, actives;
    const int N = int(r.tubes.size());
    for (int D = 0; D < N; ++D) {
        if (progression)
            progression(EnEntierBorné<int>(100.0 * D / N));
        const int k = r.tubes[D];
        const EnregistrementBoucle boucle = LitEnregistrementBoucle(plan.ObjetBoucle.at(k));
        const QString matière = Paramétrage::MatièresTube().value(boucle.matériau);
        Grille f;
        DisposeFeuilleBoucle(f, D + 1, matière, boucle.diamètre, e.couleurInterface, boucle.nom);
        const QString nommée = DésignationBoucle(D + 1, boucle.nom);
        // Un tube qui ne se mesure pas comme il est tracé (un coude qui repart en arrière sans
        // tenir sur ses côtés, un passage dans une pièce plus court que ses coudes) ou qui ne
        // passe dans aucune pièce n'est pas calculé : sa boucle est refusée, le message dit où.
        const TubeParcouru parcours = ParcoursVérifié(locaux, k, e.rayonCourbure);
        const bool parcourue = !parcours.refus;
        bool active = parcourue;
        if (parcourue) {
            QStringList sansDéperditions;
            RemplitFeuilleBoucle(f, D + 1, parcours.morceaux, plan, float(Te), &sansDéperditions);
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
            f.fixeTexte(LigneNuméro, ColonneValeur, NuméroCollecteurBoucle(D + 1));
            // La pièce où le tube passe, pour que sa feuille et la récapitulation la disent.
            if (parcours.pièce != 0) {
                for (int c : {ColonneValeur, ColonneValeur + 1})
                    f.fixeTexte(LigneDésignation, c, locaux.nom(parcours.pièce));
            }
            const QString texte =
                QStringLiteral("Boucle %1 : %2 ; la boucle n'est pas calculée.").arg(nommée, *parcours.refus);
            AjouteRemarque(f, texte);
            messages.information(texte, IcôneMessage::Critique, TextesBoucles::Titre);
        }
        f.redessin = true;
        r.feuilles << f;
        r.noms << boucle.nom;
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
    r.résolues = CalculBoucle(r.feuilles, actives, e, messages, &tubesPris, r.noms);
    for (int D = 0; D < N; ++D)
        r.légendes << LégendeOnglet(D + 1, r.noms[D], r.feuilles[D].texte(LigneDésignation, ColonneValeur),
                                    r.résolues.value(D, false));
    r.récapitulation =
        FeuilleRécapitulation(r.feuilles, parcourues, r.résolues, plan, e.couleurInterface, tubesPris, r.noms);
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
