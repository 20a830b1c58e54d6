#include "identification/edition_piece.h"

#include "core/contour_piece.h"
#include "core/conversion_entier.h"
#include "core/distances_pose.h"
#include "core/drapeaux_traitement.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/liste_choix.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "core/saisie_nombre.h"
#include "heatloss/debits_air.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/nombres_illisibles.h"
#include "heatloss/recueil_parois.h"
#include "heatloss/champs_piece.h"
#include "identification/etude_identification.h"
#include "identification/lecture_piece.h"

#include <QScopedValueRollback>

namespace {

const QString TypeSurface = QStringLiteral("Surface");
const QString TauUn = QStringLiteral("1.00");
const QString TauNul = QStringLiteral("0.00");

// Les textes d'une boîte, « , » lue comme « . », mis à deux décimales.
QString DeuxDécimales(double valeur)
{
    QString t = FormatMasque(valeur, QStringLiteral("0.00"));
    t.replace(u',', u'.');
    return t;
}

// Un Tau tapé : 1.00 au-dessus de 1, 0.05 sous 0, sinon tel qu'il est tapé.
QString TauRamené(const QString& texte)
{
    const double t = ValeurSaisie(texte);
    if (t > 1)
        return TauUn;
    if (t < 0)
        return QStringLiteral("0.05");
    return texte;
}

// Le refus d'une valeur, le message nommant sa boîte.
QString RefusBoîte(const QString& boîte, const QString& raison)
{
    return boîte + QStringLiteral(" : ") + raison;
}

const QString SansNégatif = QStringLiteral("le signe « - » ne peut pas être enregistré (une valeur négative "
                                           "n'est pas permise).");
const QString SansLivre = QStringLiteral("le caractère « £ » ne peut pas être enregistré.");
const QString ChoixManquant = QStringLiteral("choisir une entrée de la liste.");

// Position d'un champ de liste lu dans l'enregistrement ; rien quand il n'est pas une
// position de la liste.
std::optional<int> Position(const QString& champ, qsizetype taille)
{
    double v = 0;
    const std::optional<int> position = EstNombre(champ, &v) ? EntierExact<int>(v) : std::nullopt;
    if (!position || *position < 0 || *position >= taille)
        return std::nullopt;
    return position;
}

// Le Tau d'un plancher ou d'un plafond : imposé par la paroi choisie, sa boîte est
// verrouillée ; sinon elle est libre et un Tau nul gardé redevient 1.00.
void PoseTau(bool& verrouillé, QString& tau, const std::optional<QString>& imposé)
{
    verrouillé = imposé.has_value();
    tau = imposé ? *imposé : tau == TauNul ? TauUn : tau;
}

// Les natures de plancher et de plafond dont le Tau est fixé.
const QString NatureTerrePlein = QStringLiteral("Plan. TP");
const QString NatureSurLocal = QStringLiteral("Plan. sur local");
const QString NatureSousLocal = QStringLiteral("Plaf. sous local");

// La nature d'un type de plancher du projet (« Plan. TP, isol. continue. »…), d'après le
// recueil des parois ; vide quand le type n'y est pas.
QString NatureDuPlancher(const RecueilIndexé& recueil, const QString& entrée)
{
    QString nature;
    double u = 0;
    ChercheUPlancher(recueil, nature, entrée, u);
    return nature;
}

// Les entrées citées : « a », « b » ou « c » ; les trois premières, puis « ou une autre de
// la liste ».
QString Cités(const QStringList& entrées)
{
    QStringList cités;
    for (qsizetype i = 0; i < entrées.size() && i < 3; ++i)
        cités << QStringLiteral("« %1 »").arg(entrées[i]);
    if (entrées.size() > 3)
        return cités.join(QStringLiteral(", ")) + QStringLiteral(" ou une autre de la liste");
    if (cités.size() < 2)
        return cités.join(QString());
    return cités.mid(0, cités.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + cités.last();
}

// Le chemin d'une paroi de la bibliothèque générale jusqu'à la liste du dialogue.
QString AjoutDepuisLaBibliothèque(const QString& quoi, const QString& liste)
{
    return QStringLiteral("fermer ce dialogue, ajouter au projet %1 par le bouton « Bibliothèque générale des "
                          "parois » de la barre d'outils (un clic sur son nom, puis clic droit avec la touche "
                          "Majuscule : son fond devient rouge ; puis « OK »), rouvrir la pièce et le choisir dans la "
                          "liste %2.")
        .arg(quoi, liste);
}

} // namespace

ÉditionPièce::ÉditionPièce(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ÉtudeIdentification& identification,
                           ListeChoix& typesPlancher, const Paramétrage& paramétrage, Grille& propriétés,
                           Messages& messages, PortPièce& port)
    : m_plan(plan)
    , m_déperditions(déperditions)
    , m_identification(identification)
    , m_typesPlancher(typesPlancher)
    , m_paramétrage(paramétrage)
    , m_propriétés(propriétés)
    , m_messages(messages)
    , m_port(port)
{
}

const ValeursPièce& ÉditionPièce::valeurs() const
{
    return m_identification.pièce;
}

bool ÉditionPièce::siteChoisi() const
{
    return m_déperditions.siteChoisi();
}

ValeursPièce& ÉditionPièce::v()
{
    return m_identification.pièce;
}

QStringList ÉditionPièce::entréesPlancher() const
{
    const QStringList& e = m_déperditions.parois.catégoriesPlancher.entrées;
    return e.isEmpty() ? QStringList{AucunPlancher} : e;
}

QStringList ÉditionPièce::entréesPlafond() const
{
    const QStringList& e = m_déperditions.parois.catégoriesPlafond.entrées;
    return e.isEmpty() ? QStringList{AucunPlafond} : e;
}

QStringList ÉditionPièce::typesPièce() const
{
    QStringList types;
    const Grille& locaux = m_paramétrage.FeuilleLocaux;
    for (int l = 1; l < locaux.lignes(); ++l)
        if (!locaux.texte(l, 0).trimmed().isEmpty())
            types.append(locaux.texte(l, 0));
    return types;
}

const ListeChoix& ÉditionPièce::perméabilités() const
{
    return m_identification.perméabilités;
}

const ListeChoix& ÉditionPièce::ventilations() const
{
    return m_identification.ventilations;
}

bool ÉditionPièce::estPièce(int k) const
{
    return k >= 1 && k < m_plan.nombreEmplacements() && m_plan.ObjetType.at(k).texte() == TypeSurface
           && !m_plan.ObjetPièce.at(k).isEmpty();
}

void ÉditionPièce::refusOuverture(const QString& raison)
{
    if (m_relectureMuette)
        return;
    m_messages.information(QStringLiteral("L'enregistrement de la pièce n° %1 est endommagé : %2")
                               .arg(m_plan.ObjetSélectionné)
                               .arg(raison),
                           IcôneMessage::Critique, MessagesPièce::Titre);
}

bool ÉditionPièce::ouvre()
{
    m_port.montreBoutonPropriétés(false);
    DrapeauxTraitement& drapeaux = m_plan.drapeaux;
    if (drapeaux.EtatTraitement == 1)
        return false;
    const int k = m_plan.ObjetSélectionné;
    if (!estPièce(k))
        return false;
    m_noteSurface.clear();
    const bool plancherChauffant = m_port.plancherChauffant();
    drapeaux.EtatTraitement = 0;
    bool données = false;
    {
        // Le remplissage se lève pendant la lecture et retombe à 0 à chaque sortie.
        GardeDrapeau remplissage(drapeaux.RemplissageEnCours, 1, 0);
        const DistancesPose pose{m_paramétrage.distances[0], m_paramétrage.distances[1]};
        const std::optional<PièceLue> lue = LecturePièce(m_plan, k, pose);
        if (!lue) {
            refusOuverture(QStringLiteral("il n'a pas ses seize champs."));
            return false;
        }
        const QList<CôtéPièce> côtés = CôtésObjet(m_plan, k);
        const int n = lue->nombreCôtés;
        if (n < 1 || n > côtés.size()) {
            refusOuverture(QStringLiteral("son nombre de côtés « %1 » n'est pas celui de son contour (%2).")
                               .arg(Champ(m_plan.ObjetPièce.at(k), 1).value_or(QString()))
                               .arg(côtés.size()));
            return false;
        }
        const EnregistrementPièce* e = &lue->champs;

        ÉtatPièce é;
        é.pièce = k;
        é.nombreCôtés = n;
        é.plancherChauffant = plancherChauffant;
        ValeursPièce valeurs;

        // Planchers et plafonds : la position lue, le Tau du plancher suit sa nature.
        const QStringList planchers = entréesPlancher(), plafonds = entréesPlafond();
        é.plancher = Position(e->catégoriePlancher, planchers.size()).value_or(-1);
        é.plafond = Position(e->catégoriePlafond, plafonds.size()).value_or(-1);
        {
            const RecueilIndexé recueil(m_déperditions.RecueilParois());
            QString référence;
            double u = 0;
            ChercheUPlancher(recueil, référence, planchers.value(é.plancher), u);
            valeurs.tauPlancher = référence.startsWith(QStringLiteral("Plan. TP")) ? TauUn : e->tauPlancher;
        }
        valeurs.tauPlafond = e->tauPlafond;
        valeurs.pourcentagePonts = e->pourcentagePonts;
        if (const std::optional<int> p = Position(e->étanchéité, m_identification.perméabilités.nombre()))
            m_identification.perméabilités.choisit(*p);
        if (const std::optional<int> p = Position(e->ventilation, m_identification.ventilations.nombre()))
            m_identification.ventilations.choisit(*p);
        é.débitSaisi = m_identification.ventilations.texte().contains(QStringLiteral("Saisie manuelle"));

        é.distances = lue->distances;

        é.nom = NomMontré(e->nom);
        valeurs.pasPose = e->pasPose;
        valeurs.pasPose.remove(u' ');
        valeurs.température = e->température;

        // Les données de la pièce : sa perte, quand elle est au-dessus de 0 ; son débit gardé.
        QString perteGardée;
        bool typePlancher = false;
        if (const std::optional<DonnéesPièce> d = LitDonnéesPièce(m_plan.ObjetPièceDonnées.at(k))) {
            QString perte = d->pertes;
            perte.remove(u' ');
            if (ValeurNumérique(perte) > 0) {
                perteGardée = d->pertes;
                valeurs.pertes = d->pertes;
            }
            // Le débit gardé, même quand la pièce n'a pas de perte (sans site, ou une valeur
            // illisible) : ouvrir la pièce ne perd pas le débit tapé d'une saisie manuelle.
            if (!d->débitManuel.trimmed().isEmpty())
                valeurs.débitAir = d->débitManuel;
            // Le type de plancher chauffant de la pièce, qu'elle ait une perte ou pas encore
            // (pas de site) : la liste ne garde pas celui de la pièce d'avant, que la
            // validation lui donnerait. Un type qui n'est plus dans la liste de l'étude reste
            // le sien, montré en plus.
            if (!d->typePlancher.trimmed().isEmpty()) {
                typePlancher = true;
                const int type = int(m_typesPlancher.entrées.indexOf(d->typePlancher));
                if (type >= 0)
                    m_typesPlancher.choisit(type);
                else
                    é.typePlancherGardé = d->typePlancher;
            }
        }
        // Une pièce sans type n'en montre aucun, ni ne prend celui que la liste de l'étude a
        // gardé d'une autre pièce.
        é.sansTypePlancher = !typePlancher;
        é.bulleTypePlancher = é.sansTypePlancher              ? QString()
                              : é.typePlancherGardé.isEmpty() ? m_typesPlancher.texte()
                                                              : é.typePlancherGardé;

        // Côté d'alignement.
        double lu = 0;
        std::optional<int> côté = EstNombre(e->CôtéAlignement, &lu) ? EntierExact<int>(lu) : std::nullopt;
        if (!côté || *côté < 1 || *côté > n) {
            refusOuverture(QStringLiteral("son côté d'alignement « %1 » n'est pas un de ses %2 côtés ; le côté 1 "
                                          "est pris.")
                               .arg(e->CôtéAlignement)
                               .arg(n));
            côté = 1;
        }
        é.côtéAlignement = *côté;
        é.libelléCôté = QStringLiteral("Côté d'alignement, %1 : ").arg(é.côtéAlignement);
        é.distanceCôté = é.distances.value(é.côtéAlignement - 1);

        // Surface de la pièce, aussi dans la ligne 3 des propriétés.
        const double aire = AireSurface(côtés);
        EcritAireSurface(m_propriétés, 3, aire);
        valeurs.surface = FormatMasque(aire, QStringLiteral("###,##0.00"));
        valeurs.surface.replace(u',', u'.');
        é.surfaceChauffante = valeurs.surface;

        // Plancher et plafond en parties ; une composition illisible ne compte pas.
        const auto lit = [&](const QString& composition, const QString& genre) -> std::optional<CompositionPièce> {
            QString sansLivres = composition;
            sansLivres.remove(SéparateurParties);
            if (sansLivres.isEmpty())
                return std::nullopt;
            std::optional<CompositionPièce> c = LitComposition(composition);
            if (!c)
                refusOuverture(QStringLiteral("la composition du %1 n'a pas ses neuf parties ; elle sera remplacée "
                                              "par celle que montre le dialogue à la validation.")
                                   .arg(genre));
            return c;
        };
        // La surface de la partie montrée du plancher et du plafond est celle que les
        // pertes prennent : la surface de la pièce, que son contour sur le plan donne. Elle
        // ne se tape pas ; une autre, que la composition garderait, n'est ni montrée ni
        // récrite.
        é.surfacePlancher = é.surfacePlafond = valeurs.surface;
        // Le plancher et le plafond que la composition nomme sont ceux de la pièce, non ceux
        // qu'une liste refaite depuis a mis à la place gardée dans son enregistrement : quand
        // la liste du projet ne les a pas, elle n'en montre aucun (la liste vide du projet
        // montre son entrée unique, qui dit qu'il n'en a aucun).
        const auto catégorie = [](const QStringList& entrées, const QString& nommée, const QString& aucune,
                                  int& choix, std::optional<QString>& horsListe) {
            if (const int i = int(entrées.indexOf(nommée)); i >= 0) {
                choix = i;
            } else if (entrées != QStringList{aucune}) {
                choix = -1;
                horsListe = nommée;
            }
        };
        if (const std::optional<CompositionPièce> c = lit(m_plan.ObjetPlancher.at(k), QStringLiteral("plancher"))) {
            é.partiesPlancher = *c;
            valeurs.tauPlancher = c->at(0).tau;
            catégorie(planchers, c->at(0).catégorie, AucunPlancher, é.plancher, é.plancherHorsListe);
        } else {
            é.partiesPlancher[0].surface = valeurs.surface;
        }
        if (const std::optional<CompositionPièce> c = lit(m_plan.ObjetPlafond.at(k), QStringLiteral("plafond"))) {
            é.partiesPlafond = *c;
            valeurs.tauPlafond = c->at(0).tau;
            catégorie(plafonds, c->at(0).catégorie, AucunPlafond, é.plafond, é.plafondHorsListe);
        }

        // Volume : la hauteur moyenne des murs sous les côtés ; sans mur, la perte se tape.
        const IndexParois parois(m_plan);
        const std::optional<double> h =
            HauteurMoyennePièce(m_plan, parois, SommetsPièce(m_plan.ObjetX1.at(k).texte(), m_plan.ObjetY1.at(k).texte()),
                                HauteurDuMurQuiCompte);
        é.avecMurs = h.has_value() && *h != 0;
        if (é.avecMurs) {
            // Une pièce sur des murs se calcule : un `IgnoreEvénement` resté levé par une
            // autre fenêtre arrêterait chaque recalcul avant son total, et les boîtes ne
            // suivraient plus les changements.
            drapeaux.IgnoreEvénement = 0;
            valeurs.volume = TexteVolume(valeurs.surface, *h);
        }
        valeurs.débitAir = DébitAirAffiché(valeurs.débitAir);
        valeurs.débitAir.replace(u',', u'.');
        if (!é.avecMurs)
            valeurs.pertes = perteGardée;

        m_état = é;
        v() = valeurs;
        appliquePlancher(false);
        // Le plafond sous un local chauffé garde son Tau de 0.00, verrouillé.
        m_état.tauPlafondVerrouillé = entréesPlafond().value(m_état.plafond).startsWith(QStringLiteral("Plaf. sous local"));
        if (m_état.tauPlafondVerrouillé)
            v().tauPlafond = TauNul;
        synchronise();
        écritDansFeuille();
        // La perméabilité choisie va dans la ligne 8 de la feuille, même pendant la lecture.
        ÉcritPerméabilitéDansFeuille(m_déperditions.FeuilleDéperditions(), m_identification.perméabilités.texte());
        données = !m_plan.ObjetPièceDonnées.at(k).isEmpty();
    }
    m_plan.copieCourant(k);
    // Relue (à la montrée, après une fenêtre du dialogue, ou remise telle qu'à la montrée),
    // sa température a pu changer : les pièces en face de ses cloisons suivent.
    if (données)
        recalcule(true);
    return true;
}

void ÉditionPièce::synchronise()
{
    ValeursPièce& valeurs = v();
    valeurs.catégoriePlancher = catégoriePlancher();
    valeurs.catégoriePlafond = catégoriePlafond();
    valeurs.perméabilité = m_identification.perméabilités.texte();
    valeurs.ventilation = m_identification.ventilations.texte();
    valeurs.typePlancher = typePlancherChoisi();
}

QString ÉditionPièce::catégoriePlancher() const
{
    return m_état.plancher < 0 ? m_état.plancherHorsListe.value_or(QString()) : entréesPlancher().value(m_état.plancher);
}

QString ÉditionPièce::catégoriePlafond() const
{
    return m_état.plafond < 0 ? m_état.plafondHorsListe.value_or(QString()) : entréesPlafond().value(m_état.plafond);
}

QStringList ÉditionPièce::avertissements() const
{
    return m_déperditions.avertissementsDeLaPièce.value(m_état.pièce);
}

QString ÉditionPièce::rappel() const
{
    const QStringList a = avertissements();
    if (a.isEmpty())
        return {};
    // La première phrase de chacun, jusqu'à son « : ».
    const auto phrase = [](QString t) {
        if (const qsizetype fin = t.indexOf(QStringLiteral(" : ")); fin > 0)
            t = t.left(fin) + u'.';
        return t;
    };
    if (a.size() == 1)
        return QStringLiteral("À revoir : ") + phrase(a.first());
    // Chacun sur sa ligne ; au-delà de trois, combien d'autres, que la bulle dit en entier.
    constexpr int Montrés = 3;
    const int montrés = a.size() > Montrés + 1 ? Montrés : int(a.size());
    QString r = QStringLiteral("À revoir (%1) :").arg(a.size());
    for (int i = 0; i < montrés; ++i)
        r += QStringLiteral("\n– ") + phrase(a.at(i));
    if (montrés < a.size())
        r += QStringLiteral("\n– et %1 autres, dits en entier dans la bulle de cette ligne.").arg(a.size() - montrés);
    return r;
}

QString ÉditionPièce::typePlancherChoisi() const
{
    if (m_état.sansTypePlancher)
        return {};
    return m_état.typePlancherGardé.isEmpty() ? m_typesPlancher.texte() : m_état.typePlancherGardé;
}

ListeChoix ÉditionPièce::typesPlancher() const
{
    ListeChoix l = m_typesPlancher;
    if (!m_état.typePlancherGardé.isEmpty()) {
        l.ajoute(m_état.typePlancherGardé);
        l.sélection = l.nombre() - 1;
    } else if (m_état.sansTypePlancher) {
        l.sélection = -1;
    }
    return l;
}

QString ÉditionPièce::inviteTypePlancher() const
{
    if (typesPlancher().sélection >= 0)
        return {};
    return m_typesPlancher.nombre() == 0 ? QStringLiteral("Aucun type dans l'étude : « + » en crée un")
                                         : QStringLiteral("Aucun type choisi pour la pièce");
}

QString ÉditionPièce::bulleSansTypePlancher() const
{
    if (typesPlancher().sélection >= 0)
        return {};
    return QStringLiteral("La pièce n'a pas de type de plancher chauffant : ")
        + (m_typesPlancher.nombre() == 0
               ? QStringLiteral("l'étude n'en a aucun ; le bouton « + » à côté de la liste en crée un.")
               : QStringLiteral("en choisir un dans la liste (le bouton « + » à côté d'elle en crée un autre)."))
        + (m_état.plancherChauffant ? QStringLiteral(" « Valider » en demande un.") : QString());
}

QString ÉditionPièce::inviteCatégorie(bool plafond) const
{
    if ((plafond ? m_état.plafond : m_état.plancher) >= 0)
        return {};
    const std::optional<QString>& horsListe = plafond ? m_état.plafondHorsListe : m_état.plancherHorsListe;
    const QString aucune = plafond ? AucunPlafond : AucunPlancher;
    if (horsListe && !horsListe->trimmed().isEmpty() && *horsListe != aucune)
        return QStringLiteral("Absent du projet : « %1 »").arg(*horsListe);
    return plafond ? QStringLiteral("Aucun plafond choisi pour la pièce")
                   : QStringLiteral("Aucun plancher choisi pour la pièce");
}

QString ÉditionPièce::bulleCatégorie(bool plafond) const
{
    if ((plafond ? m_état.plafond : m_état.plancher) >= 0)
        return {};
    const std::optional<QString>& horsListe = plafond ? m_état.plafondHorsListe : m_état.plancherHorsListe;
    const QString aucune = plafond ? AucunPlafond : AucunPlancher;
    const QString genre = plafond ? QStringLiteral("plafond") : QStringLiteral("plancher");
    if (!horsListe || horsListe->trimmed().isEmpty() || *horsListe == aucune)
        return QStringLiteral("La pièce n'a pas de %1 : sa perte ne compte aucun %1. En choisir un dans la liste.")
            .arg(genre);
    // Un type ôté des listes que le recueil du projet garde (des pièces le prennent encore)
    // compte toujours ; un type que le recueil n'a pas ne compte pas.
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    QString nature;
    double u = 0;
    const bool compté = plafond ? ChercheUPlafond(recueil, *horsListe, u) : ChercheUPlancher(recueil, nature, *horsListe, u);
    return QStringLiteral("Le %1 de la pièce, « %2 », n'est pas dans la liste des %1s du projet : ").arg(genre, *horsListe)
        + (compté ? QStringLiteral("le projet le garde pour les pièces qui le prennent, et sa perte le compte.")
                  : QStringLiteral("sa perte ne compte aucun %1.").arg(genre))
        + QStringLiteral(" En choisir un dans la liste.");
}

void ÉditionPièce::écritDansFeuille()
{
    ÉcritValeursDansFeuille(m_déperditions.FeuilleDéperditions(), v());
}

void ÉditionPièce::recalcule(bool voisinesDesCloisons)
{
    const int k = m_état.pièce;
    if (m_plan.drapeaux.RemplissageEnCours == 1 || !estPièce(k))
        return;
    m_plan.ObjetSélectionné = qint16(k);
    m_plan.copieCourant(k);
    MoteurDéperditions moteur(m_plan, m_déperditions, m_paramétrage);
    moteur.brancheGrillePropriétés(&m_propriétés);
    if (!m_relectureMuette)
        moteur.brancheMessages(&m_messages);
    // Une pièce sur aucun mur ne se calcule pas, sa perte se tape ; tracée près des murs,
    // l'avertissement le dit une fois par changement, et la ligne de rappel du dialogue le
    // redit.
    if (!m_état.avecMurs) {
        m_noteSurface.clear();
        moteur.avertitSansMur();
        return;
    }
    synchronise();
    const BilanPièce bilan = moteur.LectureAnalyseSurface(v(), voisinesDesCloisons);
    if (!bilan.calculée)
        return;
    m_noteSurface.clear();
    if (!bilan.airesAilleurs.isEmpty() && !bilan.surfaceComptée.isEmpty()) {
        QStringList pièces, aires;
        for (const BilanPièce::AireComptéeAilleurs& a : bilan.airesAilleurs)
            pièces << a.pièce, aires << a.aire;
        m_noteSurface = MessagesPièce::SurfaceComptée(bilan.surfaceComptée, bilan.volumeCompté, pièces, aires);
    }
}

std::optional<QString> ÉditionPièce::enregistrement(QString* refus) const
{
    const auto refuse = [&](const QString& boîte, const QString& raison) -> std::optional<QString> {
        if (refus)
            *refus = RefusBoîte(boîte, raison);
        return std::nullopt;
    };
    const int k = m_état.pièce;
    if (!estPièce(k))
        return std::nullopt;
    const std::optional<EnregistrementPièce> e = LitEnregistrementPièce(m_plan.ObjetPièce.at(k));
    if (!e)
        return refuse(QStringLiteral("Enregistrement de la pièce"), QStringLiteral("il n'a pas ses seize champs."));
    const ValeursPièce& valeurs = m_identification.pièce;
    if (m_état.nom.contains(SéparateurParties))
        return refuse(QStringLiteral("Nom"), SansLivre);
    const struct {
        QString boîte;
        QString valeur;
    } textes[] = {
        {QStringLiteral("Pas de la grille (m)"), valeurs.pasPose},
        {QStringLiteral("Température (°C)"), valeurs.température},
        {QStringLiteral("Coefficient Tau du plancher"), valeurs.tauPlancher},
        {QStringLiteral("Coefficient Tau du plafond"), valeurs.tauPlafond},
        {QStringLiteral("Taux de ponts thermiques (%)"), valeurs.pourcentagePonts},
    };
    for (const auto& t : textes)
        if (t.valeur.contains(SéparateurChamps))
            return refuse(t.boîte, SansNégatif);
    // Une liste sans choix n'a pas de position à garder ; une liste vide garde 0.
    const auto position = [](int choix, qsizetype taille) -> std::optional<QString> {
        if (taille == 0)
            return QStringLiteral("0");
        if (choix < 0)
            return std::nullopt;
        return QString::number(choix);
    };
    const std::optional<QString> plancher = position(m_état.plancher, entréesPlancher().size());
    if (!plancher)
        return refuse(QStringLiteral("Plancher"), ChoixManquant);
    const std::optional<QString> plafond = position(m_état.plafond, entréesPlafond().size());
    if (!plafond)
        return refuse(QStringLiteral("Plafond"), ChoixManquant);
    const std::optional<QString> perméabilité =
        position(m_identification.perméabilités.sélection, m_identification.perméabilités.nombre());
    if (!perméabilité)
        return refuse(QStringLiteral("Perméabilité à l'air"), ChoixManquant);
    const std::optional<QString> ventilation =
        position(m_identification.ventilations.sélection, m_identification.ventilations.nombre());
    if (!ventilation)
        return refuse(QStringLiteral("Ventilation"), ChoixManquant);

    EnregistrementPièce p = *e; // champs 1 et 6 à 9 tels qu'ils sont
    p.CôtéAlignement = QString::number(m_état.côtéAlignement);
    p.nom = NomEnregistré(m_état.nom);
    p.pasPose = valeurs.pasPose;
    p.température = valeurs.température;
    p.catégoriePlancher = *plancher;
    p.catégoriePlafond = *plafond;
    p.tauPlancher = valeurs.tauPlancher;
    p.tauPlafond = valeurs.tauPlafond;
    p.pourcentagePonts = valeurs.pourcentagePonts;
    p.étanchéité = *perméabilité;
    p.ventilation = *ventilation;
    p.distances.clear();
    for (int i = 0; i < m_état.nombreCôtés; ++i) {
        const double d = ValeurSaisie(m_état.distances.value(i));
        const Résultat<QString> t = DistanceTubeEnTexte(d);
        if (!t)
            return refuse(QStringLiteral("Distance tube paroi (m), côté %1").arg(i + 1),
                          QStringLiteral("la distance doit être comprise entre 0.00 et 9.99 m."));
        p.distances.append(*t);
    }
    const Résultat<QString> texte = ÉcritEnregistrementPièce(p);
    if (!texte)
        return refuse(QStringLiteral("Enregistrement de la pièce"), texte.refus().message());
    return *texte;
}

bool ÉditionPièce::reconstruit()
{
    const std::optional<QString> texte = enregistrement();
    if (!texte)
        return false;
    if (m_plan.ObjetPièce.at(m_état.pièce) != *texte)
        m_plan.ObjetPièce[m_état.pièce] = *texte;
    return true;
}

std::optional<QString> ÉditionPièce::donnéesPièce(QString* refus) const
{
    const ValeursPièce& valeurs = m_identification.pièce;
    const struct {
        QString boîte;
        QString valeur;
    } champs[] = {
        {QStringLiteral("Dideveraviva (W)"), valeurs.pertes},
        {QStringLiteral("Perméabilité à l'air"), m_identification.perméabilités.texte()},
        {QStringLiteral("Ventilation"), m_identification.ventilations.texte()},
        {QStringLiteral("Plancher chauffant"), typePlancherChoisi()},
        {QStringLiteral("Total d'air renouvelé (m³/h)"), valeurs.débitAir},
    };
    QStringList parties;
    for (const auto& c : champs) {
        if (c.valeur.contains(SéparateurParties)) {
            if (refus)
                *refus = RefusBoîte(c.boîte, SansLivre);
            return std::nullopt;
        }
        parties.append(c.valeur);
    }
    QString surface = valeurs.surface, volume = valeurs.volume;
    parties << surface.replace(u',', u'.') << volume.replace(u',', u'.');
    const Résultat<QString> texte = JointParties(parties);
    if (!texte) {
        if (refus)
            *refus = texte.refus().message();
        return std::nullopt;
    }
    return *texte;
}

void ÉditionPièce::écritDonnéesPièce()
{
    if (!estPièce(m_état.pièce))
        return;
    if (const std::optional<QString> d = donnéesPièce())
        m_plan.ObjetPièceDonnées[m_état.pièce] = *d;
}

void ÉditionPièce::remplaceChamp(int champ, int position)
{
    if (!estPièce(m_état.pièce) || position < 0)
        return;
    QString texte = m_plan.ObjetPièce.at(m_état.pièce);
    if (RemplaceChamp(texte, champ, QString::number(position)))
        m_plan.ObjetPièce[m_état.pièce] = texte;
}

void ÉditionPièce::appliquePlancher(bool recalcul)
{
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    QString référence;
    double u = 0;
    ChercheUPlancher(recueil, référence, entréesPlancher().value(m_état.plancher), u);
    std::optional<QString> imposé;
    if (référence.startsWith(QStringLiteral("Plan. TP")))
        imposé = TauUn;
    else if (référence.startsWith(QStringLiteral("Plan. sur local")))
        imposé = TauNul;
    PoseTau(m_état.tauPlancherVerrouillé, v().tauPlancher, imposé);
    if (recalcul)
        changeTauPlancher(v().tauPlancher);
}

void ÉditionPièce::appliquePlafond(bool recalcul)
{
    const bool sousLocal = entréesPlafond().value(m_état.plafond).startsWith(QStringLiteral("Plaf. sous local"));
    PoseTau(m_état.tauPlafondVerrouillé, v().tauPlafond, sousLocal ? std::optional(TauNul) : std::nullopt);
    if (recalcul)
        changeTauPlafond(v().tauPlafond);
}

void ÉditionPièce::tapeNom(const QString& texte)
{
    m_état.nom = texte;
    if (m_plan.drapeaux.RemplissageEnCours == 1 || !estPièce(m_état.pièce))
        return;
    reconstruit();
}

void ÉditionPièce::choisitTypePièce(int position)
{
    if (m_plan.drapeaux.RemplissageEnCours == 1 || !estPièce(m_état.pièce))
        return;
    const Grille& locaux = m_paramétrage.FeuilleLocaux;
    int trouvés = -1;
    for (int l = 1; l < locaux.lignes(); ++l) {
        if (locaux.texte(l, 0).trimmed().isEmpty())
            continue;
        if (++trouvés == position) {
            m_état.nom = locaux.texte(l, 0);
            // La température du type, lue comme la boîte la lit ; vide, ou qui ne se lit
            // pas, la pièce garde la sienne. Celle qu'il remplace par une autre est dite, là
            // où elle change.
            const QString avant = v().température;
            m_avisTempérature.clear();
            if (const SaisieLue t = LitSaisie(ChampsPièce::Température(), locaux.texte(l, 1));
                t.issue == SaisieLue::Issue::Nombre) {
                v().température = t.texte;
                const SaisieLue ancienne = LitSaisie(ChampsPièce::Température(), avant);
                const bool même = ancienne.issue == SaisieLue::Issue::Nombre ? ancienne.valeur == t.valeur
                                                                               : avant.trimmed() == t.texte;
                if (!même && !avant.trimmed().isEmpty())
                    m_avisTempérature = MessagesPièce::TempératureDuNom(m_état.nom, avant.trimmed(), t.texte);
            }
            écritDansFeuille();
            reconstruit();
            recalcule(true);
            return;
        }
    }
}

void ÉditionPièce::choisitPlancher(int position)
{
    if (position < -1 || position >= entréesPlancher().size())
        return;
    m_état.plancher = position;
    if (position >= 0)
        m_état.plancherHorsListe.reset();
    appliquePlancher(true);
}

void ÉditionPièce::choisitPlafond(int position)
{
    if (position < -1 || position >= entréesPlafond().size())
        return;
    m_état.plafond = position;
    if (position >= 0)
        m_état.plafondHorsListe.reset();
    appliquePlafond(true);
}

void ÉditionPièce::choisitPerméabilité(int position)
{
    if (!m_identification.perméabilités.choisit(position))
        return;
    ÉcritPerméabilitéDansFeuille(m_déperditions.FeuilleDéperditions(), m_identification.perméabilités.texte());
    if (m_plan.drapeaux.RemplissageEnCours == 1)
        return;
    remplaceChamp(ChampPièce::Étanchéité, position);
    recalcule();
}

void ÉditionPièce::choisitVentilation(int position)
{
    if (!m_identification.ventilations.choisit(position))
        return;
    m_état.débitSaisi = m_identification.ventilations.texte().contains(QStringLiteral("Saisie manuelle"));
    if (m_plan.drapeaux.RemplissageEnCours == 1)
        return;
    remplaceChamp(ChampPièce::Ventilation, position);
    recalcule();
}

void ÉditionPièce::choisitTypePlancher(int position)
{
    // Le type gardé de la pièce, au bout de la liste montrée : il reste choisi.
    if (!m_état.typePlancherGardé.isEmpty() && position == m_typesPlancher.nombre())
        return;
    if (position < 0 || !m_typesPlancher.choisit(position))
        return;
    m_état.typePlancherGardé.clear();
    m_état.sansTypePlancher = false;
    m_état.bulleTypePlancher = m_typesPlancher.texte();
    v().typePlancher = m_typesPlancher.texte();
}

void ÉditionPièce::changeBoîte(BoîtePièce boîte, const QString& texte)
{
    const bool remplissage = m_plan.drapeaux.RemplissageEnCours == 1;
    switch (boîte) {
    case BoîtePièce::Nom:
        tapeNom(texte);
        break;
    case BoîtePièce::Pas:
        v().pasPose = texte;
        break;
    case BoîtePièce::Distance:
        m_état.distanceCôté = texte;
        if (remplissage || !estPièce(m_état.pièce))
            break;
        if (m_état.côtéAlignement >= 1 && m_état.côtéAlignement <= m_état.distances.size())
            m_état.distances[m_état.côtéAlignement - 1] = DeuxDécimales(ValeurSaisie(texte));
        reconstruit();
        break;
    case BoîtePièce::Température:
        // Pendant la frappe, seule la pièce se recalcule : sa température n'est peut-être pas
        // encore entière (« 2 » en allant vers « 22 »), et rien ne se compare dans les
        // pièces voisines avant `valideTempérature`.
        changeTempérature(texte, false);
        break;
    case BoîtePièce::Pertes:
        v().pertes = texte;
        break;
    case BoîtePièce::SurfaceChauffante:
    case BoîtePièce::Surface:
    case BoîtePièce::Volume:
        break; // boîtes verrouillées
    }
}

void ÉditionPièce::changeTempérature(const QString& texte, bool voisines)
{
    v().température = texte;
    m_avisTempérature.clear();
    écritDansFeuille();
    if (m_plan.drapeaux.RemplissageEnCours != 1 && estPièce(m_état.pièce))
        reconstruit();
    recalcule(voisines);
}

void ÉditionPièce::valideTempérature(const QString& texte)
{
    changeTempérature(texte, true);
}

void ÉditionPièce::écritPasDansPropriétés()
{
    for (int l = 0; l < m_propriétés.lignes(); ++l)
        if (m_propriétés.texte(l, 0) == LibellesProprietes::PasGrille) {
            m_propriétés.fixeTexte(l, 1, v().pasPose);
            break;
        }
}

void ÉditionPièce::entrée(BoîtePièce boîte)
{
    // La ligne « Pas grille (m) » des propriétés prend le pas.
    écritPasDansPropriétés();
    if (m_plan.drapeaux.RemplissageEnCours == 1)
        return;
    if (boîte == BoîtePièce::Pas) {
        // La boîte n'accepte que la plage de ce contrôle : seul un pas qu'elle n'a pas lu (celui
        // que la pièce portait à son ouverture) peut encore être refusé ici, sous le nom et
        // dans la plage de la boîte.
        const SaisieLue lue = LitSaisie(ChampsPièce::PasPose(), v().pasPose);
        double pas = lue.valeur;
        if (!lue.acceptée()) {
            m_messages.information(lue.refus + u'\n' + MessagesPièce::PasRetenu, IcôneMessage::Critique,
                                   MessagesPièce::Titre);
            pas = 0.20;
        }
        v().pasPose = DeuxDécimales(pas);
        if (!estPièce(m_état.pièce))
            return;
        reconstruit();
        m_port.AfficheCôtéAlignement(m_état.côtéAlignement);
    } else if (boîte == BoîtePièce::Distance) {
        changeBoîte(BoîtePièce::Distance, m_état.distanceCôté);
    }
}

void ÉditionPièce::changeTauPlancher(const QString& texte)
{
    v().tauPlancher = TauRamené(texte);
    recalcule();
}

void ÉditionPièce::changeTauPlafond(const QString& texte)
{
    v().tauPlafond = TauRamené(texte);
    recalcule();
}

QString ÉditionPièce::refusTauFixé(bool plafond) const
{
    if (!m_état.avecMurs || !(plafond ? m_état.tauPlafondVerrouillé : m_état.tauPlancherVerrouillé))
        return {};
    const QStringList entrées = plafond ? entréesPlafond() : entréesPlancher();
    const QString choisie = entrées.value(plafond ? m_état.plafond : m_état.plancher);
    const QString aucune = plafond ? AucunPlafond : AucunPlancher;
    if (plafond) {
        QStringList quiPerdent;
        for (const QString& e : entrées)
            if (e != aucune && !e.startsWith(NatureSousLocal))
                quiPerdent << e;
        return QStringLiteral("Coefficient Tau du plafond : le plafond choisi est sous un local chauffé ; il ne perd "
                              "rien : son Tau est fixé à 0.00 par sa nature (« Plaf. sous local chauffé ») et ne se "
                              "tape pas.\r\nPour un plafond qui perd (sous combles, sous toiture-terrasse, en "
                              "rampant), ")
            + (quiPerdent.isEmpty()
                   ? QStringLiteral("le projet n'en a aucun : ")
                         + AjoutDepuisLaBibliothèque(QStringLiteral("un plafond de cette nature"),
                                                     QStringLiteral("du plafond"))
                   : QStringLiteral("choisir dans la liste du plafond ") + Cités(quiPerdent)
                         + QStringLiteral(", puis taper son Tau ou cliquer sur « Choix »."));
    }
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    QStringList surLocal, quiPerdent;
    for (const QString& e : entrées) {
        if (e == aucune)
            continue;
        (NatureDuPlancher(recueil, e).startsWith(NatureSurLocal) ? surLocal : quiPerdent) << e;
    }
    if (NatureDuPlancher(recueil, choisie).startsWith(NatureTerrePlein)) {
        QStringList autres;
        for (const QString& e : quiPerdent)
            if (!NatureDuPlancher(recueil, e).startsWith(NatureTerrePlein))
                autres << e;
        return QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur terre-plein ; son Tau est fixé "
                              "à 1.00 par sa nature (« Plan. TP ») et ne se tape pas.\r\nPour une pièce au-dessus "
                              "d'un local chauffé, ")
            + (surLocal.isEmpty()
                   ? QStringLiteral("le projet n'a aucun plancher sur local chauffé : ")
                         + AjoutDepuisLaBibliothèque(
                             QStringLiteral("un plancher de nature « Plan. sur local chauffé »"),
                             QStringLiteral("du plancher"))
                         + QStringLiteral(" Son Tau est 0.00.")
                   : QStringLiteral("choisir dans la liste du plancher ") + Cités(surLocal)
                         + QStringLiteral(" : son Tau est 0.00."))
            + QStringLiteral("\r\nPour un plancher sur vide sanitaire, sur sous-sol ou sur l'extérieur, ")
            + (autres.isEmpty() ? QStringLiteral("l'ajouter au projet de même")
                                : QStringLiteral("choisir dans la liste ") + Cités(autres))
            + QStringLiteral(", puis taper son Tau ou cliquer sur « Choix ».");
    }
    return QStringLiteral("Coefficient Tau du plancher : le plancher choisi est sur un local chauffé ; il ne perd "
                          "rien : son Tau est fixé à 0.00 par sa nature (« Plan. sur local chauffé ») et ne se tape "
                          "pas.\r\nPour un plancher qui perd (sur terre-plein, sur vide sanitaire, sur sous-sol, sur "
                          "l'extérieur), ")
        + (quiPerdent.isEmpty()
               ? QStringLiteral("le projet n'en a aucun : ")
                     + AjoutDepuisLaBibliothèque(QStringLiteral("un plancher de cette nature"),
                                                 QStringLiteral("du plancher"))
               : QStringLiteral("choisir dans la liste du plancher ") + Cités(quiPerdent) + u'.');
}

QString ÉditionPièce::refusValeurMontrée(ValeurMontrée valeur) const
{
    // Une surface : celle de la pièce, que son contour donne.
    const auto surface = [](const QString& libellé, const QString& laquelle) {
        return libellé + QStringLiteral(" : ") + laquelle
            + QStringLiteral(" vient de son contour sur le plan ; elle ne se tape pas.\r\nPour la changer, modifier le "
                             "dessin de la pièce.");
    };
    switch (valeur) {
    case ValeurMontrée::SurfaceChauffante:
        return surface(QStringLiteral("Surface chauffante (m²)"),
                       QStringLiteral("la surface chauffante est celle de la pièce, qui"));
    case ValeurMontrée::Surface:
        return surface(QStringLiteral("Surface (m²)"), QStringLiteral("la surface de la pièce"));
    case ValeurMontrée::SurfacePlancher:
        return surface(QStringLiteral("Surface du plancher (m²)"),
                       QStringLiteral("la surface du plancher est celle de la pièce, qui"));
    case ValeurMontrée::SurfacePlafond:
        return surface(QStringLiteral("Surface du plafond (m²)"),
                       QStringLiteral("la surface du plafond est celle de la pièce, qui"));
    case ValeurMontrée::Volume:
        return QStringLiteral("Volume (m³) : le volume est la surface de la pièce par la hauteur moyenne de ses murs ; "
                              "il ne se tape pas.\r\nPour le changer, modifier le dessin de la pièce, ou la hauteur "
                              "de ses murs dans le dialogue des parois (« Propriétés », le mur cliqué).");
    case ValeurMontrée::DébitAir: {
        if (!m_état.avecMurs || m_état.débitSaisi)
            return {};
        const ListeChoix& liste = m_identification.ventilations;
        const QString choisie = liste.texte();
        // Les entrées en saisie manuelle ; celle du genre de la ventilation choisie (simple
        // flux, double flux, naturelle : le texte avant ses deux-points) est conseillée.
        const auto genre = [](const QString& entrée) { return entrée.section(u':', 0, 0).trimmed(); };
        QStringList manuelles;
        QString conseillée;
        for (const QString& e : liste.entrées)
            if (ModeDeVentilation(e).manuel) {
                manuelles << e;
                if (genre(e) == genre(choisie))
                    conseillée = e;
            }
        const QString raison =
            (choisie.trimmed().isEmpty()
                 ? QStringLiteral("Total d'air renouvelé (m³/h) : aucune ventilation n'est choisie ; le débit d'air "
                                  "de la pièce se calcule de l'air parasite que laisse passer sa perméabilité à l'air "
                                  "et ne se tape pas.")
                 : QStringLiteral("Total d'air renouvelé (m³/h) : le débit d'air de la pièce se calcule de la "
                                  "ventilation choisie (« %1 ») et de l'air parasite que laisse passer sa perméabilité "
                                  "à l'air ; il ne se tape pas.")
                       .arg(choisie));
        if (manuelles.isEmpty())
            return raison;
        const QString oùChoisir =
            QStringLiteral("dans la liste des ventilations (cadre « Ventilation : », sous la perméabilité)");
        return raison + QStringLiteral("\r\nPour taper le débit, choisir ")
            + (conseillée.isEmpty() ? QStringLiteral("une saisie manuelle ") + oùChoisir + QStringLiteral(" : ")
                                          + Cités(manuelles)
                                    : QStringLiteral("« %1 » ").arg(conseillée) + oùChoisir)
            + QStringLiteral(", puis le taper ici : il compte alors pour tout l'air de la pièce, air parasite "
                             "compris.");
    }
    case ValeurMontrée::Pertes: {
        if (!m_état.avecMurs)
            return {};
        const QString raison =
            QStringLiteral("Dideveraviva (W) : la pièce est sur des murs ; sa perte de chaleur se calcule de ses murs "
                           "et de leurs baies, de son plancher, de son plafond, des ponts thermiques et de sa "
                           "ventilation, et ne se tape pas.");
        const QString changer =
            siteChoisi()
                ? QStringLiteral("Pour la changer, changer ce qui la fait : dans ce dialogue, la température, le "
                                 "plancher, le plafond et leur Tau, la perméabilité, la ventilation ou le taux de ponts "
                                 "thermiques ; sur le plan, les murs et leurs baies (« Propriétés », le mur cliqué). Le "
                                 "bouton « … » à côté d'elle montre son calcul ligne par ligne.")
                : QStringLiteral("Aucune n'est calculée tant que le site de l'étude n'est pas choisi : ce dialogue "
                                 "fermé, clic droit sur la grille des propriétés, « Site de l'étude… ».");
        return raison + QStringLiteral("\r\n") + changer
            + QStringLiteral("\r\nUne perte ne se tape que pour une pièce tracée sur aucun mur : son dialogue la "
                             "demande alors.");
    }
    }
    return {};
}

void ÉditionPièce::changeDébitAir(const QString& texte)
{
    v().débitAir = texte;
    synchronise();
    écritDonnéesPièce();
    recalcule();
}

void ÉditionPièce::changePonts(const QString& texte)
{
    v().pourcentagePonts = texte;
    recalcule();
}

void ÉditionPièce::changeCôtéAlignement(int côté)
{
    if (m_plan.drapeaux.EtatTraitement == 1 || !estPièce(m_état.pièce) || côté < 1 || côté > m_état.nombreCôtés)
        return;
    m_état.côtéAlignement = côté;
    m_port.Redessine();
    remplaceChamp(ChampPièce::CôtéAlignement, côté);
    m_plan.copieCourant(m_état.pièce);
    changeBoîte(BoîtePièce::Distance, m_état.distances.value(côté - 1));
    m_état.libelléCôté = QStringLiteral("Côté d'alignement, %1 : ").arg(côté);
    m_port.AfficheCôtéAlignement(côté);
}

bool ÉditionPièce::supprime()
{
    const int k = m_état.pièce;
    if (!estPièce(k))
        return false;
    if (m_messages.affiche(MessagesPièce::Suppression, BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question,
                           MessagesPièce::Titre)
        != RéponseMessage::Oui)
        return false;
    m_port.supprimeSurface(k);
    m_état.pièce = 0;
    m_port.montreBoutonPropriétés(false);
    return true;
}

bool ÉditionPièce::ouvreDéperditions()
{
    const int k = m_état.pièce;
    if (!estPièce(k))
        return false;
    m_plan.copieCourant(k);
    double t = 0;
    if (!EstNombre(v().température, &t) || t < 0 || t > 30) {
        m_messages.information(MessagesPièce::Température, IcôneMessage::Critique, MessagesPièce::TitreTempérature);
        return false;
    }
    retientSaisies();
    m_plan.ObjetSélectionné = qint16(k);
    m_port.montreDéperditions();
    m_plan.ObjetSélectionné = qint16(k);
    ouvre();
    return true;
}

void ÉditionPièce::ouvreTypesPlancher()
{
    const int k = m_état.pièce;
    if (!estPièce(k))
        return;
    retientSaisies();
    m_port.montreTypesPlancher();
    m_plan.ObjetSélectionné = qint16(k);
    ouvre();
}

void ÉditionPièce::retientSaisies()
{
    // La relecture qui suit une fenêtre ouverte du dialogue lit les enregistrements : ce qui
    // a été tapé ou choisi depuis l'ouverture y est mis d'abord, le Tau et la surface du
    // plancher et du plafond compris, que la relecture prend de leurs compositions.
    synchronise();
    écritDonnéesPièce();
    reconstruit();
    if (const std::optional<std::pair<QString, QString>> c = compositions()) {
        m_plan.ObjetPlancher[m_état.pièce] = c->first;
        m_plan.ObjetPlafond[m_état.pièce] = c->second;
    }
}

std::optional<std::pair<QString, QString>> ÉditionPièce::compositions(QString* refus) const
{
    // Un plancher ou un plafond que la liste du projet n'a pas reste celui de la pièce tant
    // qu'on n'en choisit pas un autre.
    const auto catégorie = [](const QStringList& entrées, int choix, const std::optional<QString>& horsListe) {
        return choix < 0 && horsListe ? *horsListe : entrées.value(choix);
    };
    CompositionPièce plancher = m_état.partiesPlancher, plafond = m_état.partiesPlafond;
    plancher[0] = {catégorie(entréesPlancher(), m_état.plancher, m_état.plancherHorsListe), valeurs().tauPlancher,
                   m_état.surfacePlancher};
    plafond[0] = {catégorie(entréesPlafond(), m_état.plafond, m_état.plafondHorsListe), valeurs().tauPlafond,
                  m_état.surfacePlafond};
    const Résultat<QString> textePlancher = ÉcritComposition(plancher);
    if (!textePlancher) {
        if (refus)
            *refus = RefusBoîte(QStringLiteral("Plancher"), SansLivre);
        return std::nullopt;
    }
    const Résultat<QString> textePlafond = ÉcritComposition(plafond);
    if (!textePlafond) {
        if (refus)
            *refus = RefusBoîte(QStringLiteral("Plafond"), SansLivre);
        return std::nullopt;
    }
    return std::pair{*textePlancher, *textePlafond};
}

void ÉditionPièce::choisitCoefficientB(bool plafond)
{
    const std::optional<QString> b = m_port.choisitCoefficientB(plafond);
    if (!b)
        return;
    if (plafond)
        changeTauPlafond(*b);
    else
        changeTauPlancher(*b);
}

QString ÉditionPièce::valeurRefusée(QString* champ) const
{
    const ValeursPièce& v = valeurs();
    const ÉtatPièce& é = m_état;
    // Dans l'ordre des boîtes du dialogue ; seules celles qu'on peut taper. Une boîte vide
    // garde le sens que la validation lui donne (le pas par défaut, la perte demandée).
    const struct {
        ChampNombre champ;
        QString valeur;
        bool tapée;
    } boîtes[] = {
        {ChampsPièce::Température(), v.température, true},
        {ChampsPièce::Pertes(), v.pertes, !é.avecMurs},
        {ChampsPièce::TauPlancher(), v.tauPlancher, é.avecMurs && !é.tauPlancherVerrouillé},
        {ChampsPièce::TauPlafond(), v.tauPlafond, é.avecMurs && !é.tauPlafondVerrouillé},
        {ChampsPièce::PasPose(), v.pasPose, é.plancherChauffant},
        {ChampsPièce::DébitAir(), v.débitAir, é.avecMurs && é.débitSaisi},
        {ChampsPièce::Ponts(), v.pourcentagePonts, é.avecMurs},
    };
    for (const auto& b : boîtes) {
        if (!b.tapée || b.valeur.trimmed().isEmpty())
            continue;
        const SaisieLue lue = LitSaisie(b.champ, b.valeur);
        if (lue.acceptée())
            continue;
        if (champ)
            *champ = b.champ.nom;
        return lue.refus;
    }
    if (champ)
        champ->clear();
    return {};
}

bool ÉditionPièce::commence()
{
    const int k = m_plan.ObjetSélectionné;
    m_àLaMontrée.reset();
    m_avisTempérature.clear();
    std::optional<EnregistrementsPièce> montrée;
    if (estPièce(k))
        montrée = EnregistrementsPièce{k,
                                       m_plan.ObjetPièce.at(k),
                                       m_plan.ObjetPièceDonnées.at(k),
                                       m_plan.ObjetPlancher.at(k),
                                       m_plan.ObjetPlafond.at(k),
                                       m_identification.perméabilités.sélection,
                                       m_identification.ventilations.sélection,
                                       m_typesPlancher.entrées,
                                       m_typesPlancher.sélection,
                                       {},
                                       {}};
    if (!ouvre())
        return false;
    // Ce que le recalcul de l'ouverture a dit et rappelle de la pièce : l'annulation le
    // retrouve tel quel, et ne le redit pas.
    if (montrée) {
        const QString clef = ClefDeContour(SommetsPièce(m_plan.ObjetX1.at(k).texte(), m_plan.ObjetY1.at(k).texte()));
        if (const auto i = m_déperditions.avertissementsMontrés.constFind(clef);
            i != m_déperditions.avertissementsMontrés.cend())
            montrée->avertissementsMontrés = *i;
        if (const auto i = m_déperditions.avertissementsDeLaPièce.constFind(k);
            i != m_déperditions.avertissementsDeLaPièce.cend())
            montrée->avertissementsDeLaPièce = *i;
        m_àLaMontrée = std::move(montrée);
    }
    return true;
}

IssueValidation ÉditionPièce::ferme()
{
    m_refus = RefusValidation::Aucun;
    m_champRefusé.clear();
    const int k = m_état.pièce;
    if (!estPièce(k)) {
        m_port.montreBoutonPropriétés(false);
        return IssueValidation::Cachée;
    }
    if (m_àLaMontrée && m_àLaMontrée->pièce == k) {
        const EnregistrementsPièce& e = *m_àLaMontrée;
        const struct {
            TableauObjet<QString>& tableau;
            const QString& texte;
        } remis[] = {{m_plan.ObjetPièce, e.pièceTexte},
                     {m_plan.ObjetPièceDonnées, e.données},
                     {m_plan.ObjetPlancher, e.plancher},
                     {m_plan.ObjetPlafond, e.plafond}};
        for (const auto& r : remis)
            if (r.tableau.at(k) != r.texte)
                r.tableau[k] = r.texte;
        // Les choix courants des listes, qui donnent les leurs aux pièces qu'on trace.
        m_identification.perméabilités.choisit(e.perméabilité);
        m_identification.ventilations.choisit(e.ventilation);
        // La liste des types de plancher chauffant de l'étude, refaite par sa fenêtre ouverte
        // depuis le dialogue, garde le choix que cette fenêtre lui a donné.
        if (m_typesPlancher.entrées == e.typesPlancher)
            m_typesPlancher.choisit(e.typePlancher);
        // Ce que l'ouverture a dit de la pièce, pour que la relecture ne le redise pas.
        const QString clef = ClefDeContour(SommetsPièce(m_plan.ObjetX1.at(k).texte(), m_plan.ObjetY1.at(k).texte()));
        if (e.avertissementsMontrés)
            m_déperditions.avertissementsMontrés.insert(clef, *e.avertissementsMontrés);
        else
            m_déperditions.avertissementsMontrés.remove(clef);
        if (e.avertissementsDeLaPièce)
            m_déperditions.avertissementsDeLaPièce.insert(k, *e.avertissementsDeLaPièce);
        else
            m_déperditions.avertissementsDeLaPièce.remove(k);
        // L'état du dialogue, la feuille et la grille des propriétés reprennent la pièce
        // telle qu'elle était, recalculée sans un mot : ce que sa relecture aurait à dire,
        // l'ouverture l'a dit.
        m_plan.ObjetSélectionné = qint16(k);
        {
            const QScopedValueRollback<bool> muette(m_relectureMuette, true);
            ouvre();
        }
        écritPasDansPropriétés();
    }
    m_port.montreBoutonPropriétés(false);
    return IssueValidation::Annulée;
}

IssueValidation ÉditionPièce::valide(bool actif)
{
    return validation(actif, true);
}

IssueValidation ÉditionPièce::validation(bool actif, bool ditLesRefus)
{
    m_refus = RefusValidation::Aucun;
    m_champRefusé.clear();
    const int k = m_état.pièce;
    if (!estPièce(k)) {
        m_port.montreBoutonPropriétés(false);
        return IssueValidation::Cachée;
    }
    const auto refuse = [&](const QString& texte, RefusValidation refus = RefusValidation::Valeur) {
        if (ditLesRefus)
            m_messages.information(texte, IcôneMessage::Critique, MessagesPièce::Titre);
        m_refus = refus;
        return IssueValidation::Refusée;
    };
    if (actif && typePlancherChoisi().isEmpty() && m_port.plancherChauffant())
        return refuse(MessagesPièce::TypePlancher, RefusValidation::TypePlancher);
    // La perte se tape dans une pièce sans mur : vide ou nulle, elle est refusée par la règle
    // de sa boîte, dans les mots de son refus à la saisie.
    if (!m_état.avecMurs && ValeurSaisie(v().pertes) == 0)
        return refuse(LitSaisie(ChampsPièce::Pertes(), v().pertes).refus, RefusValidation::Pertes);

    if (m_état.nom.isEmpty())
        m_état.nom = QStringLiteral("Sans nom");
    if (v().pasPose.isEmpty()) {
        v().pasPose = m_paramétrage.défauts.DéfautPasPose;
        if (v().pasPose.trimmed().isEmpty())
            v().pasPose = QStringLiteral("0.20");
    }
    synchronise();
    QString raison;
    const std::optional<QString> pièce = enregistrement(&raison);
    if (!pièce)
        return refuse(raison);
    const std::optional<QString> données = donnéesPièce(&raison);
    if (!données)
        return refuse(raison);
    const std::optional<std::pair<QString, QString>> parties = compositions(&raison);
    if (!parties)
        return refuse(raison);
    // Une valeur que sa boîte refuserait si on la tapait (un nombre illisible que le dessin
    // garde) n'est pas validée : le même refus, qui nomme le champ.
    if (const QString refus = valeurRefusée(&m_champRefusé); !refus.isEmpty())
        return refuse(refus);

    ÉtatPièce& é = m_état;
    m_plan.ObjetPièce[k] = *pièce;
    m_plan.ObjetPièceDonnées[k] = *données;
    m_plan.ObjetPlancher[k] = parties->first;
    m_plan.ObjetPlafond[k] = parties->second;
    // Les distances gardées sont celles que l'enregistrement porte désormais.
    for (int i = 0; i < é.nombreCôtés && i < é.distances.size(); ++i)
        é.distances[i] = DeuxDécimales(ValeurSaisie(é.distances[i]));
    é.partiesPlancher = {};
    é.partiesPlafond = {};
    m_port.montreBoutonPropriétés(false);
    return IssueValidation::Faite;
}

namespace MessagesPièce {

QString Pertes()
{
    return LitSaisie(ChampsPièce::Pertes(), QString()).refus;
}

QString TempératureDuNom(const QString& nom, const QString& avant, const QString& après)
{
    return QStringLiteral("Température de « %1 » : %2\u00A0°C au lieu de %3\u00A0°C.").arg(nom, après, avant);
}

QString SurfaceComptée(const QString& surface, const QString& volume, const QStringList& pièces,
                       const QStringList& aires)
{
    QStringList parts;
    for (int i = 0; i < pièces.size() && i < aires.size(); ++i)
        parts << QStringLiteral("%1\u00A0m² de la pièce « %2 »").arg(aires.at(i), pièces.at(i));
    return QStringLiteral("Sur sa feuille : %1\u00A0m² et %2\u00A0m³, sans les %3, comptés par %4.")
        .arg(surface, volume, parts.join(QStringLiteral(" et les ")),
             parts.size() > 1 ? QStringLiteral("elles") : QStringLiteral("elle"));
}

} // namespace MessagesPièce
