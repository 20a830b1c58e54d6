#include "heatloss/moteur_deperditions.h"

#include "core/aire_commune.h"
#include "core/compte_cotes.h"
#include "core/drapeaux_traitement.h"
#include "core/enregistrement_piece.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "heatloss/cloisons_chauffees.h"
#include "heatloss/debits_air.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/lignes_perte.h"
#include "heatloss/longueurs_une_fois.h"
#include "heatloss/nombres_illisibles.h"
#include "heatloss/pertes_changees.h"
#include "heatloss/recueil_parois.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace DispositionPertes;

namespace {

const int Droite = AlignementCellule::DroiteCentre;

using PartiesLues = MoteurDéperditions::PartiesLues;

// Ce que partagent les écrivains des lignes d'un recalcul.
struct Calcul {
    ModèlePlan& plan;
    Grille& feuille;
    const RecueilIndexé& recueil;
    int lignesBaies;   // taille de la grille des baies du dialogue des parois
    int colonnesBaies;
    double te = 0;
    double ti = 0;
    // Sans site choisi, aucune perte : les lignes gardent leurs quantités, leurs pertes
    // restent blanches.
    bool site = true;
    QStringList& avertissements;
    // Parties des murs déjà lues pendant ce calcul (un mur longe souvent deux pièces).
    PartiesLues& parties;
    // Les nombres illisibles sont déjà dits (ouverture d'un dessin).
    bool illisiblesDits = false;
    // Le nom de la pièce dans les avertissements (vide : la pièce qu'on vient de tracer).
    QString nom = {};
    // Les baies que la pièce compte, mur par mur.
    QMap<int, BaiesParType>* baies = nullptr;
    // Les cloisons de Tau 0 par lesquelles elle perd vers une pièce plus froide en face : le
    // mur et cette pièce.
    QList<std::pair<int, int>>* versPièces = nullptr;
    // La température de la pièce se lit (de 0 à 30 °C) : elle se compare à celles des
    // pièces en face de ses cloisons.
    bool températureLue = false;
    // Une pièce du plan telle que les lignes la nomment, et sa température.
    std::function<const MoteurDéperditions::PièceNomméeLue&(int)> pièceLue = {};
    // Les surfaces des murs et de leurs baies qui laissent passer l'air dans la pièce.
    QList<SurfaceAir>* air = nullptr;

    void avertit(const QString& texte)
    {
        if (!avertissements.contains(texte))
            avertissements.append(texte);
    }
    // Les pertes d'une paroi s'écrivent-elles ? Un site, et la pièce plus chaude que dehors.
    bool chiffrée() const { return site && ti > te; }
};

// Une ligne de perte : désignation, quantité, perte (colonnes 7 à 9).
void écritLigne(Grille& f, int ligne, const QString& désignation, const QString& quantité, const QString& perte)
{
    ÉcritGroupe(f, ligne, 0, DernièreColonneLibellé, désignation, Droite, false);
    ÉcritGroupe(f, ligne, 5, 6, quantité, Droite, false);
    ÉcritGroupe(f, ligne, 7, ColonneDonnées, perte, Droite, false);
}

QString surface(double valeur)
{
    return FormatMasque(valeur, MasquesPertes::Surface);
}

QString perte(double valeur)
{
    return FormatMasque(valeur, MasquesPertes::Perte);
}

// L'air parasite d'une partie de mur de Tau au-dessus de 0 le long de la pièce, sur
// `longueur` m : ses baies `nombres` (de types `désignations`) et le mur, sa surface moins
// elles, aux surfaces que les lignes de la partie écrivent ou écriraient. Une paroi entre
// deux pièces laisse passer l'air de l'une et l'autre, que sa perte compte pour la pièce ou
// pour sa voisine plus chaude.
void CompteAir(Calcul& c, const QString& type, const QStringList& désignations, const QList<double>& nombres,
               double longueur, double hauteur)
{
    if (!c.air)
        return;
    const auto écrite = [](double aire) { return ValeurSaisie(surface(aire)); };
    double baies = 0;
    for (int i = 0; i < désignations.size(); ++i) {
        const double n = nombres.value(i);
        if (n <= 1e-9)
            continue;
        double aire = 0, uw = 0;
        if (!ChercheSurfaceMenuiserie(c.recueil, désignations.at(i), aire, uw))
            continue;
        c.air->append({désignations.at(i), écrite(n * aire)});
        baies += n * aire;
    }
    c.air->append({type, écrite(std::max(0.0, longueur * hauteur - baies))});
}

// La longueur du trait du mur k, unités du plan.
double LongueurTrait(const ModèlePlan& plan, int k)
{
    const double dx = plan.ObjetX2.at(k).nombre() - plan.ObjetX1.at(k).nombre();
    const double dy = plan.ObjetY2.at(k).nombre() - plan.ObjetY1.at(k).nombre();
    return std::hypot(dx, dy);
}

// La longueur du trait du mur k en m, écrite comme la légende de son dialogue.
QString LongueurMur(const ModèlePlan& plan, int k)
{
    return FormatMasque(LongueurTrait(plan, k) / 100, MasquesPertes::Surface).replace(u',', u'.');
}

// Le mur k compte-t-il dans les pertes : une partie au moins d'une hauteur et d'un Tau
// au-dessus de 0 ? Un enregistrement qui ne se découpe pas compte (il est dit à part) ; un
// mur sans enregistrement, une cloison de Tau 0 comptent pour 0.
bool MurCompte(const ModèlePlan& plan, int k, int lignesBaies, int colonnesBaies)
{
    if (!plan.estObjet(k))
        return false;
    const std::optional<QList<PartieParoi>> parties = PartiesDuMur(plan.ObjetParoi.at(k), k, lignesBaies, colonnesBaies);
    if (!parties)
        return true;
    return std::any_of(parties->cbegin(), parties->cend(), [](const PartieParoi& p) {
        return !NombresIllisiblesPartie(p).isEmpty() || ValeurNumérique(p.hauteurMilieu) * ValeurNumérique(p.tau) != 0;
    });
}

// Le morceau de mur le long d'un côté de la pièce : le mur (type, indice, longueur commune)
// et, pour compter ses baies, les tronçons de ce mur le long de toutes les pièces et lequel
// est celui-ci (−1 : toutes ses baies comptent ici).
struct MorceauDeMur {
    ParoiLeLong paroi;
    QList<TronçonMur> tronçons;
    int lequel = -1;
    int côté = 0; // le côté de la pièce qu'il longe (−1 : une cloison d'une pièce tracée dans elle)
};

// La partie porte-t-elle une baie (un nombre au-dessus de 0 dans sa grille des baies) ?
bool AUneBaie(const PartieParoi& partie, int colonnesBaies)
{
    const int colonnes = std::max(colonnesBaies, 2);
    for (int i = 0; i + 1 < partie.cellules.size(); i += colonnes)
        if (ValeurNumérique(partie.cellules.at(i + 1)) > 0)
            return true;
    return false;
}

QString BaieHorsDuRecueil(const QString& désignation)
{
    return QStringLiteral("Le type de baie « %1 » n'est pas dans le recueil des parois du projet : sa surface et sa "
                          "perte comptent pour 0.")
        .arg(désignation);
}

QString BaiesTropGrandes(int j, int mur, const QString& type)
{
    return QStringLiteral("Les baies de la partie %1 du mur n° %2 (« %3 ») dépassent sa surface : sa surface nette "
                          "compte pour 0.")
        .arg(j + 1)
        .arg(mur)
        .arg(type);
}

// Les lignes d'une partie de mur qui perd U × surface × `écart` (b × (Ti − Te) vers dehors,
// Ti − Tvoisine vers une pièce plus froide), sur `longueur` m : une ligne par type de baie de
// `nombres` (ceux de `désignations`), puis le mur, sa surface moins ces baies. `désigne` fait
// de la désignation d'une baie ou du type du mur le texte de sa ligne (le Tau, la pièce en
// face) ; la ligne du mur ne porte sa perte que si `murChiffré`.
void ÉcritPartieQuiPerd(Calcul& c, int a, const PartieParoi& partie, int j, int nombreParties, double longueur,
                        double hauteur, double écart, bool murChiffré, const QStringList& désignations,
                        const QList<double>& nombres, const std::function<QString(const QString&)>& désigne,
                        int& ligne)
{
    const QString& type = partie.typeParoi;
    double baies = 0;
    for (int i = 0; i < désignations.size(); ++i) {
        const QString& désignation = désignations.at(i);
        const double n = nombres.value(i);
        if (n <= 1e-9)
            continue;
        double aire = 0, uw = 0;
        if (!ChercheSurfaceMenuiserie(c.recueil, désignation, aire, uw))
            c.avertit(BaieHorsDuRecueil(désignation));
        OuvreLignePerte(c.feuille, ligne);
        écritLigne(c.feuille, ligne, désigne(désignation), surface(n * aire),
                   c.site ? perte(uw * écart * n * aire) : QStringLiteral(" "));
        baies += n * aire;
    }
    double nette = longueur * hauteur - baies;
    if (nette < 0) {
        c.avertit(BaiesTropGrandes(j, a, type));
        nette = 0;
    }
    OuvreLignePerte(c.feuille, ligne);
    if (ParoiSansType(type)) {
        // Une partie sans type de paroi n'a pas de U : sa ligne dit quel mur c'est, sans
        // perte, et l'avertissement dit comment lui donner son type.
        const QString longueurMur = LongueurMur(c.plan, a);
        écritLigne(c.feuille, ligne, TextesPertes::LigneMurSansType(a, longueurMur), surface(nette), QStringLiteral(" "));
        c.avertit(TextesPertes::MurSansType(a, longueurMur, nombreParties > 1 ? j + 1 : 0));
        return;
    }
    // Sans site ou sans écart de température, la ligne montre sa surface et pas de perte.
    écritLigne(c.feuille, ligne, désigne(type), surface(nette),
               murChiffré ? perte(UDuTypeParoi(type) * écart * nette) : QStringLiteral(" "));
}

// Les lignes d'une partie `j` (sur `nombreParties`) d'une paroi, mur extérieur ou cloison quel
// que soit son type, de hauteur `hauteur` et de Tau `b`, le long d'un côté de la pièce
// (heatloss/cloisons_chauffees.h), tronçon par tronçon selon ce qui est en face :
// - une pièce identifiée dont la température se lit : la paroi ne compte que pour la plus
//   chaude des deux, jamais pour la plus froide ni pour l'une ou l'autre de deux pièces à la
//   même température ; d'un Tau entre 0 et 1, elle perd b × U × surface × (Ti − Te), sur une
//   ligne qui nomme la pièce et le Tau ; de Tau 0, ou du Tau 1 d'un mur extérieur (qui dit
//   dehors de l'autre côté, où une pièce est tracée), U × surface × l'écart de leurs
//   températures ;
// - une pièce sans température lue : de Tau 0, sa ligne la nomme, sans perte ; d'un Tau
//   au-dessus de 0, le Tau compte, comme vers un local qu'aucune pièce ne représente ;
// - aucune pièce : d'un Tau au-dessus de 0, la paroi perd vers dehors ; de Tau 0, sa ligne
//   dit qu'elle n'a pas de pièce en face, sans perte.
void EcritDépersParoi(Calcul& c, const MorceauDeMur& morceau, const PartieParoi& partie, int j, int nombreParties,
                      double hauteur, double b, int& ligne)
{
    // Une pièce dont la température ne se lit pas ne se calcule pas (l'avertissement de ses
    // nombres le dit) : une paroi de Tau 0 n'y a rien à comparer.
    if (b == 0 && !c.températureLue)
        return;
    const int a = morceau.paroi.indice;
    const QString& type = partie.typeParoi;
    QStringList désignations;
    QList<double> nombres;
    BaiesDeLaPartie(partie, c.colonnesBaies, désignations, nombres);
    const double longueurMur = LongueurTrait(c.plan, a);
    const bool placé = morceau.lequel >= 0 && morceau.lequel < morceau.tronçons.size();
    // Les baies dont la marque est devant la pièce, sur ce morceau.
    QList<double> comptées = nombres;
    if (placé && !désignations.isEmpty())
        comptées = RépartitBaies(morceau.tronçons, longueurMur, nombres).at(morceau.lequel);
    if (b > 0 && c.baies)
        for (int i = 0; i < désignations.size(); ++i)
            if (comptées.at(i) > 0)
                (*c.baies)[a][désignations.at(i)] += comptées.at(i);
    const QList<PièceEnFace> enFace = placé && c.températureLue
                                          ? PiècesEnFace(morceau.tronçons, morceau.tronçons.at(morceau.lequel))
                                          : QList<PièceEnFace>();
    const QList<QList<double>> baiesEnFace =
        désignations.isEmpty() || enFace.isEmpty()
            ? QList<QList<double>>(enFace.size(), QList<double>(désignations.size(), 0.0))
            : BaiesEnFace(enFace, longueurMur, nombres, comptées);
    const TronçonMur* mien = placé ? &morceau.tronçons.at(morceau.lequel) : nullptr;
    double resteLongueur = enFace.isEmpty() || !mien ? morceau.paroi.longueurM * 100 : mien->fin - mien->début;
    QList<double> resteBaies = comptées;
    const QString tau = b > 0 ? TextesPertes::TexteTau(b) : QString();
    for (int i = 0; i < enFace.size(); ++i) {
        const MoteurDéperditions::PièceNomméeLue& lue = c.pièceLue(enFace.at(i).pièce);
        const QString& température = lue.température;
        const std::optional<double> tn = lue.valeur;
        // Vers une pièce sans température lue, le Tau de la cloison compte, comme vers un
        // local qu'aucune pièce ne représente.
        if (!tn && b > 0)
            continue;
        resteLongueur -= enFace.at(i).longueur;
        for (int k = 0; k < resteBaies.size(); ++k)
            resteBaies[k] -= baiesEnFace.at(i).value(k);
        // La pièce nommée parmi celles du même nom.
        const QString& enFaceNommée = lue.nom;
        const double longueur = enFace.at(i).longueur / 100;
        if (!tn) {
            // Ses baies ne sont que retirées de la surface de la cloison, que sa ligne nomme
            // sans perte.
            double baies = 0;
            for (int k = 0; k < désignations.size(); ++k)
                if (const double n = baiesEnFace.at(i).at(k); n > 1e-9) {
                    double aire = 0, uw = 0;
                    if (!ChercheSurfaceMenuiserie(c.recueil, désignations.at(k), aire, uw))
                        c.avertit(BaieHorsDuRecueil(désignations.at(k)));
                    baies += n * aire;
                }
            OuvreLignePerte(c.feuille, ligne);
            écritLigne(c.feuille, ligne, TextesPertes::LigneVoisineSansTempérature(type, enFaceNommée),
                       surface(std::max(0.0, longueur * hauteur - baies)), QStringLiteral(" "));
            c.avertit(TextesPertes::VoisineSansTempérature(a, enFaceNommée, température,
                                                          morceau.paroi.type == TypeMurExtérieur));
            continue;
        }
        // L'air passe par la paroi de Tau au-dessus de 0 dans l'une et l'autre pièce.
        if (b > 0)
            CompteAir(c, type, désignations, baiesEnFace.at(i), longueur, hauteur);
        // Seule la plus chaude des deux compte la paroi qui les sépare, et ses baies : la plus
        // froide en reçoit de la chaleur, et deux pièces à la même température n'ont rien à
        // se dire.
        const double écart = c.ti - *tn;
        if (écart <= 1e-9)
            continue;
        // La cloison d'une pièce tracée dans elle ne se perd pas, la pièce effacée : elle
        // est alors d'un côté comme de l'autre dans celle qui la comptait.
        if (b == 0 && c.versPièces && morceau.côté >= 0)
            c.versPièces->append({a, enFace.at(i).pièce});
        if (b > 0 && b < 1 - 1e-9) {
            ÉcritPartieQuiPerd(c, a, partie, j, nombreParties, longueur, hauteur, b * (c.ti - c.te), c.chiffrée(),
                               désignations, baiesEnFace.at(i),
                               [&](const QString& d) {
                                   return TextesPertes::AvecTauVersLaPièce(d, tau, enFaceNommée, température);
                               },
                               ligne);
            continue;
        }
        ÉcritPartieQuiPerd(c, a, partie, j, nombreParties, longueur, hauteur, écart, c.site, désignations,
                           baiesEnFace.at(i),
                           [&](const QString& d) { return TextesPertes::VersLaPièce(d, enFaceNommée, température); },
                           ligne);
    }
    // Ce qui n'a pas de pièce en face (ou une pièce sans température, d'un Tau au-dessus de
    // 0) : un tronçon de moins d'un centimètre sans baie ne compte pas.
    resteLongueur = std::max(0.0, resteLongueur);
    const bool resteDeBaies = std::any_of(resteBaies.cbegin(), resteBaies.cend(), [](double n) { return n > 1e-9; });
    if (resteLongueur < TolerancesParois::PartieNégligeable && !resteDeBaies)
        return;
    if (b > 0) {
        CompteAir(c, type, désignations, resteBaies, resteLongueur / 100, hauteur);
        ÉcritPartieQuiPerd(c, a, partie, j, nombreParties, resteLongueur / 100, hauteur, b * (c.ti - c.te),
                           c.chiffrée(), désignations, resteBaies,
                           [&](const QString& d) { return TextesPertes::AvecTau(d, b); }, ligne);
        return;
    }
    OuvreLignePerte(c.feuille, ligne);
    écritLigne(c.feuille, ligne,
               TextesPertes::LigneParoiSansPièceEnFace(morceau.paroi.type == TypeMurExtérieur, a,
                                                       TextesPertes::EnMètres(resteLongueur)),
               surface(resteLongueur / 100 * hauteur), QStringLiteral(" "));
}

// `EcritDépersMurs` : les lignes d'un morceau de mur le long d'un côté. Chaque partie écrit
// les baies que la pièce compte sur ce morceau : celles dont la marque est devant lui
// (core/parois_pieces.h) ; le mur, sa surface moins ces baies-là. Un mur extérieur comme une
// cloison s'écrit selon ce qui est en face de lui (`EcritDépersParoi`).
void EcritDépersMurs(Calcul& c, const MorceauDeMur& morceau, int& ligne)
{
    ModèlePlan& plan = c.plan;
    const QString& objet = morceau.paroi.type;
    const double longueur = morceau.paroi.longueurM;
    const int a = morceau.paroi.indice;
    const QString& paroi = plan.ObjetParoi.at(a);
    if (paroi.isEmpty())
        return;
    if (!paroi.endsWith(SéparateurParties))
        return;
    if (objet == GenresParoi::Vide)
        return;
    auto lue = c.parties.find(a);
    if (lue == c.parties.end())
        lue = c.parties.insert(a, PartiesDuMur(paroi, a, c.lignesBaies, c.colonnesBaies));
    const std::optional<QList<PartieParoi>>& parties = *lue;
    // Le mur est le long de la pièce, qu'elle en compte des baies ou non.
    if (c.baies)
        (*c.baies)[a];
    if (!parties) {
        c.avertit(QStringLiteral("L'enregistrement du mur n° %1 ne se découpe pas en parties : ses pertes ne "
                                 "sont pas comptées.")
                      .arg(a));
        return;
    }
    for (int j = 0; j < parties->size(); ++j) {
        const PartieParoi& partie = parties->at(j);
        // Une hauteur ou un Tau qui n'est pas un nombre ne compte jamais pour 0 : la partie
        // ne compte pas, et l'avertissement le dit.
        if (const QStringList illisibles = NombresIllisiblesPartie(partie); !illisibles.isEmpty()) {
            if (!c.illisiblesDits)
                c.avertit(TextesPertes::PartieIllisible(a, parties->size() > 1 ? j + 1 : 0, illisibles));
            continue;
        }
        const double hauteur = ValeurNumérique(partie.hauteurMilieu);
        const double b = ValeurNumérique(partie.tau);
        // Une partie sans hauteur n'a pas de perte ; les suivantes comptent. Un mur
        // extérieur et une cloison s'écrivent de même, selon ce qui est en face d'eux.
        if (longueur * hauteur == 0)
            continue;
        EcritDépersParoi(c, morceau, partie, j, int(parties->size()), hauteur, b, ligne);
    }
}

// Ligne du plancher ou du plafond ; aucune sans type choisi, sans U ou sans Tau. Comme celle
// d'un mur, elle dit le Tau qu'elle prend quand il n'est pas 1 (« …, (0.39 W/m².K), Tau
// 0.60 ») : sa perte, Tau × U × surface × (Ti − Te), se lit de la feuille seule. Un type que
// les listes du projet n'ont pas (un dessin d'avant, une paroi ôtée du projet) n'a pas de
// U : sa ligne le nomme, sans perte, et l'avertissement dit comment le donner.
void ligneParoiHorizontale(Calcul& c, int& ligne, const QString& nom, const QString& aucun, const QString& tau,
                           double s, bool plancher)
{
    double u = 0;
    QString référence;
    const bool trouvé = plancher ? ChercheUPlancher(c.recueil, référence, nom, u) : ChercheUPlafond(c.recueil, nom, u);
    const double t = nom == aucun ? 0 : ValeurSaisie(tau);
    if (!trouvé && t != 0 && !nom.trimmed().isEmpty()) {
        OuvreLignePerte(c.feuille, ligne);
        écritLigne(c.feuille, ligne, TextesPertes::LigneHorsDesListes(plancher, nom), surface(s), QStringLiteral(" "));
        c.avertit(TextesPertes::HorsDesListes(plancher, nom, c.nom));
        return;
    }
    if (t == 0 || u == 0)
        return;
    OuvreLignePerte(c.feuille, ligne);
    écritLigne(c.feuille, ligne, TextesPertes::AvecTau(nom, t), surface(s),
               c.chiffrée() ? perte(u * (c.ti - c.te) * t * s) : QStringLiteral(" "));
}

// Ligne de la grille des propriétés dont la colonne 0 porte `libellé` ; -1 quand aucune.
int ligneDePropriété(const Grille& g, const QString& libellé)
{
    for (int l = 0; l < g.lignes(); ++l)
        if (g.texte(l, 0) == libellé)
            return l;
    return -1;
}

void écritPropriété(Grille& g, const QString& libellé, const QString& valeur)
{
    const int l = ligneDePropriété(g, libellé);
    if (l >= 0)
        g.fixeTexte(l, 1, valeur);
}

} // namespace

bool ParoiSansType(const QString& typeParoi)
{
    return typeParoi.trimmed().isEmpty() || typeParoi == ParoisDuProjet::InviteTypesParoi();
}

namespace TextesPertes {

QString LigneMurSansType(int k, const QString& longueur)
{
    return QStringLiteral("Mur n° %1 (%2 m) sans type de paroi : perte non comptée").arg(k).arg(longueur);
}

QString MurSansType(int k, const QString& longueur, int partie)
{
    const QString quoi = partie > 0 ? QStringLiteral("La partie %1 du mur n° %2 (%3 m)").arg(partie).arg(k).arg(longueur)
                                    : QStringLiteral("Le mur n° %1 (%2 m)").arg(k).arg(longueur);
    return quoi + QStringLiteral(" n'a pas de type de paroi : sa perte n'est pas comptée. Cliquer sur ce mur, "
                                 "puis « Propriétés », et choisir son type (la « Bibliothèque générale » charge "
                                 "les types du projet).");
}

QString LigneHorsDesListes(bool plancher, const QString& type)
{
    return QStringLiteral("%1 « %2 » hors des listes du projet : perte non comptée")
        .arg(plancher ? QStringLiteral("Plancher") : QStringLiteral("Plafond"), type);
}

QString HorsDesListes(bool plancher, const QString& type, const QString& nom)
{
    const QString quoi = plancher ? QStringLiteral("plancher") : QStringLiteral("plafond");
    return QStringLiteral("Le %1 « %2 » de %3 n'est pas dans les listes des parois du projet : sa perte n'est pas "
                          "comptée. Choisir un %1 de la liste dans le dialogue de la pièce (clic dans la pièce, puis "
                          "« Propriétés »), ou ajouter ce type au projet par le bouton « Bibliothèque générale des "
                          "parois » de la barre d'outils (un clic sur son nom, puis clic droit avec la touche "
                          "Majuscule : son fond devient rouge ; puis « OK »).")
        .arg(quoi, type, LaPièce(nom));
}

QString PerteTapéeRemplacée(const QString& nom, const QString& perteTapée)
{
    return QStringLiteral("La pièce « %1 » est maintenant sur un mur : sa perte de chaleur se calcule et remplace "
                          "les %2 W tapés dans son dialogue. Ils lui reviennent si elle n'est de nouveau sur aucun "
                          "mur avant la fermeture du dessin ; le dessin enregistré garde la perte calculée.")
        .arg(nom, perteTapée);
}

} // namespace TextesPertes

void ÉcritValeursDansFeuille(Grille& feuille, const ValeursPièce& valeurs)
{
    const QString* textes[] = {&valeurs.surface, &valeurs.volume, &valeurs.température};
    for (int i = 0; i < 3; ++i) {
        QString t = *textes[i];
        t.replace(u',', u'.');
        for (int c = PremièreColonneValeur; c <= ColonneDonnées; ++c)
            feuille.fixeTexte(LigneSurface + i, c, t);
    }
}

void ÉcritPerméabilitéDansFeuille(Grille& feuille, const QString& perméabilité)
{
    for (int c = PremièreColonneValeur; c <= ColonneDonnées; ++c)
        feuille.fixeTexte(LigneÉtanchéité, c, MotPerméabilité(perméabilité));
}

namespace {

// Les données portent-elles une perte tapée : au-dessus de 0, sans le volume qu'écrit seul
// un calcul ?
bool PorteUnePerteTapée(const DonnéesPièce& d)
{
    QString perte = d.pertes;
    perte.remove(u' ');
    perte.remove(EspaceInsécable);
    return d.volume.trimmed().isEmpty() && ValeurNumérique(perte) > 0;
}

} // namespace

bool GardePerteTapée(const QString& donnéesPièce, QString& gardée)
{
    const std::optional<DonnéesPièce> d = LitDonnéesPièce(donnéesPièce);
    if (!d || !PorteUnePerteTapée(*d))
        return false;
    gardée = d->pertes;
    return true;
}

bool OubliePerteCalculée(QString& donnéesPièce, QString* perteTapée)
{
    std::optional<DonnéesPièce> d = LitDonnéesPièce(donnéesPièce);
    if (!d || d->volume.trimmed().isEmpty()) {
        // La perte des données est déjà tapée : rien n'est plus à garder à part.
        if (d && perteTapée)
            perteTapée->clear();
        return false;
    }
    d->pertes = perteTapée ? *perteTapée : QString();
    d->volume.clear();
    if (!ModeDeVentilation(d->ventilation).manuel)
        d->débitManuel.clear();
    const Résultat<QString> texte = ÉcritDonnéesPièce(*d);
    if (!texte)
        return false;
    donnéesPièce = *texte;
    if (perteTapée)
        perteTapée->clear();
    return true;
}

QString ClefDeContour(const QList<QPointF>& contour)
{
    QString k;
    for (const QPointF& p : contour)
        k += NombreEnTexteExact(p.x()) + u',' + NombreEnTexteExact(p.y()) + u';';
    return k;
}

QString PourcentageRécupération(const Paramétrage& paramétrage)
{
    return paramétrage.FeuilleValeursParDéfaut.texte(7, 1);
}

MoteurDéperditions::MoteurDéperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions,
                                       const Paramétrage& paramétrage)
    : m_plan(plan)
    , m_déperditions(déperditions)
    , m_paramétrage(paramétrage)
{
}

BilanPièce MoteurDéperditions::LectureAnalyseSurface(ValeursPièce& valeurs, bool voisinesDesCloisons)
{
    oublieCeQuiEstLu();
    const IndexParois parois(m_plan);
    // La pièce compte pour ses voisines telle que sa copie de travail la décrit, même encore
    // en construction (son dialogue s'ouvre avant qu'elle devienne un objet du plan).
    const TronçonsMurs tronçons(m_plan, parois, m_plan.ObjetSélectionné,
                                SommetsPièce(m_plan.CourantX1.texte(), m_plan.CourantY1.texte()));
    const ComptesCôtés comptes(parois, tronçons);
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    PartiesLues parties;
    BilanPièce bilan = analyse(valeurs, comptes, recueil, parties, true);
    QStringList àMontrer = nouveaux(m_plan.ObjetSélectionné, bilan.avertissements);
    if (bilan.calculée)
        for (const QString& a : recalculeVoisines(comptes, recueil, parties, voisinesDesCloisons))
            if (!àMontrer.contains(a))
                àMontrer.append(a);
    montre(àMontrer);
    return bilan;
}

QStringList MoteurDéperditions::recalculeVoisines(const ComptesCôtés& comptes, const RecueilIndexé& recueil,
                                                  PartiesLues& parties, bool voisinesDesCloisons)
{
    const IndexParois& parois = comptes.parois();
    const TronçonsMurs& tronçons = comptes.pièces();
    const qint16 pièce = m_plan.ObjetSélectionné;
    const QList<QPointF> contour = SommetsPièce(m_plan.CourantX1.texte(), m_plan.CourantY1.texte());
    // Les pièces qui longent, de la même face, un mur à baies le long duquel la pièce est :
    // le partage des baies de ce mur entre elles dépend de la place de la pièce. Et celles en
    // face de ses cloisons de Tau 0, dont la perte vers elle dépend de sa température.
    QList<int> voisines;
    const int colonnesBaies = m_déperditions.parois.FeuilleBaiesParoi.colonnes();
    TronçonsPièce(parois, pièce, contour, [&](const ParoiLeLong& p, const TronçonMur& t) {
        auto lue = parties.find(p.indice);
        if (lue == parties.end()) {
            const Grille& baies = m_déperditions.parois.FeuilleBaiesParoi;
            lue = parties.insert(p.indice,
                                 PartiesDuMur(m_plan.ObjetParoi.at(p.indice), p.indice, baies.lignes(), baies.colonnes()));
        }
        if (!lue->has_value())
            return;
        const auto une = [&](const std::function<bool(const PartieParoi&)>& est) {
            return std::any_of((*lue)->cbegin(), (*lue)->cend(), est);
        };
        const bool àBaies = une([&](const PartieParoi& partie) { return AUneBaie(partie, colonnesBaies); });
        // Une paroi entre deux pièces, mur extérieur ou cloison, compte pour l'une ou l'autre
        // selon leurs températures, quel que soit son Tau.
        const bool entrePiècesChauffées = voisinesDesCloisons && une([](const PartieParoi& partie) {
            return NombresIllisiblesPartie(partie).isEmpty() && ValeurNumérique(partie.hauteurMilieu) > 0;
        });
        if (!àBaies && !entrePiècesChauffées)
            return;
        const QList<TronçonMur> duMur = tronçons.desDeuxFaces(p.indice);
        const auto ajoute = [&](int k) {
            if (!voisines.contains(k))
                voisines.append(k);
        };
        for (const TronçonMur& autre : duMur)
            if (àBaies && autre.pièce != pièce && autre.face == t.face)
                ajoute(autre.pièce);
        if (entrePiècesChauffées)
            for (const PièceEnFace& enFace : PiècesEnFace(duMur, t))
                ajoute(enFace.pièce);
    });
    // Celles dont l'intérieur recouvre le sien : leurs lignes la nomment, et l'une des deux
    // seulement compte leur aire commune. Et celles tracées dans elle avec leurs cloisons, en
    // face desquelles elle est.
    if (voisinesDesCloisons) {
        for (const SolCommun& sol : solsCommuns(pièce, contour, comptes))
            if (!voisines.contains(sol.autre))
                voisines.append(sol.autre);
        for (const auto& [mur, autour] : tronçons.autourDe(pièce))
            for (const PièceEnFace& enFace : PiècesEnFace(tronçons.duMur(mur), autour))
                if (!voisines.contains(enFace.pièce))
                    voisines.append(enFace.pièce);
    }
    if (voisines.isEmpty())
        return {};
    std::sort(voisines.begin(), voisines.end());

    // Chaque voisine avec ses propres valeurs, comme au recalcul de toutes les pièces ; la
    // feuille, la sélection et la copie de travail redeviennent ensuite celles de la pièce.
    Grille& f = m_déperditions.FeuilleDéperditions();
    const Grille feuille = f;
    const Valeur copie[] = {m_plan.CourantX1, m_plan.CourantY1, m_plan.CourantX2, m_plan.CourantY2};
    const ListesPièce listes{m_déperditions.parois.catégoriesPlancher.entrées,
                             m_déperditions.parois.catégoriesPlafond.entrées, EntréesPerméabilité(),
                             EntréesVentilation(PourcentageRécupération(m_paramétrage))};
    QStringList àMontrer;
    for (int k : voisines) {
        const std::optional<BilanPièce> bilan = recalculeDuPlan(k, comptes, recueil, listes, parties, false);
        if (!bilan)
            continue;
        for (const QString& a : nouveaux(k, bilan->avertissements))
            if (!àMontrer.contains(a))
                àMontrer.append(a);
    }
    m_plan.ObjetSélectionné = pièce;
    m_plan.CourantX1 = copie[0], m_plan.CourantY1 = copie[1], m_plan.CourantX2 = copie[2], m_plan.CourantY2 = copie[3];
    f = feuille;
    return àMontrer;
}

BilanPièce MoteurDéperditions::analyse(ValeursPièce& v, const ComptesCôtés& comptes, const RecueilIndexé& recueil,
                                       PartiesLues& parties, bool écritPropriétés, const QList<QPointF>* contour)
{
    const IndexParois& parois = comptes.parois();
    const TronçonsMurs& tronçons = comptes.pièces();
    BilanPièce bilan;
    DrapeauxTraitement& drapeaux = m_plan.drapeaux;
    if (drapeaux.RemplissageEnCours == 1)
        return bilan;
    const QList<QPointF> sommets =
        contour ? *contour : SommetsPièce(m_plan.CourantX1.texte(), m_plan.CourantY1.texte());
    if (sommets.isEmpty())
        return bilan;

    Grille& f = m_déperditions.FeuilleDéperditions();
    DessinSuspendu suspendu(f);
    const int pièce = m_plan.ObjetSélectionné;
    QString nom, température;
    LectureNomTempératurePièce(m_plan, pièce, nom, température);
    for (int c = 0; c < f.colonnes(); ++c)
        f.fixeTexte(LigneTitre, c, nom + QStringLiteral(", estimation des pertes de chaleur."));
    for (int l = PremièreLignePerte; l < f.lignes(); ++l)
        for (int c = 0; c < f.colonnes(); ++c)
            f.fixeTexte(l, c, QStringLiteral(" "));

    // Un nombre de la pièce qui n'en est pas un n'est jamais pris pour 0 : la pièce n'a pas
    // de perte, comme sans site, et l'avertissement dit quoi corriger.
    const QStringList illisibles = NombresIllisiblesPièce(température, v);
    if (!illisibles.isEmpty() && !m_déperditions.nombresIllisiblesDits)
        bilan.avertissements << TextesPertes::PièceIllisible(nom, illisibles);
    // Une partie de côté où aucun mur ne compte, un mur qui passe dans la pièce, ne sont pas
    // passés en silence.
    bilan.avertissements << avertissementsCôtés(pièce, comptes, sommets);
    const Grille& baies = m_déperditions.parois.FeuilleBaiesParoi;
    Calcul calcul{m_plan,
                  f,
                  recueil,
                  baies.lignes(),
                  baies.colonnes(),
                  ValeurNumérique(f.texte(LigneTempératureExt, PremièreColonneValeur)),
                  ValeurNumérique(température),
                  m_déperditions.siteChoisi() && illisibles.isEmpty(),
                  bilan.avertissements,
                  parties,
                  m_déperditions.nombresIllisiblesDits,
                  nomDansLesAvertissements(pièce),
                  &bilan.baies,
                  &bilan.versPièces,
                  TempératureDeLaPièce(température).has_value(),
                  [this](int k) -> const PièceNomméeLue& { return pièceLue(k); }};
    bilan.sansSite = !m_déperditions.siteChoisi();
    QList<SurfaceAir> airDesMurs;
    calcul.air = &airDesMurs;

    // Les morceaux de murs le long des côtés, dans l'ordre des lignes ; les tronçons de la
    // pièce sont ceux du contour calculé ici, ceux des autres pièces ceux du plan. Seuls les
    // objets terminés sont parcourus, jamais celui en construction : pendant qu'un mur
    // extérieur se trace, son patron attend dans cet emplacement, et les murs déjà tracés
    // comptent, sans quoi la perte de la pièce, écrite dans ses données et la grille des
    // propriétés, serait celle d'une pièce sans murs.
    //
    // Une longueur de côté ne compte qu'une fois : un mur tracé sur un autre le long d'un
    // côté n'y compte que hors de lui (`TronçonsPièce`), une pièce tracée sur une autre
    // ne compte un mur que hors de celle qui le compte, tracée dans elle ou avant elle
    // (`TronçonsMurs::duMur`) ; l'un et
    // l'autre se disent par une ligne au côté où ils sont, comme une partie de côté sans mur.
    struct Pris {
        ParoiLeLong paroi;
        TronçonMur tronçon;
    };
    QList<Pris> pris;
    QList<MurSurUnMur> dessus;
    TronçonsPièce(
        parois, pièce, sommets, [&](const ParoiLeLong& p, const TronçonMur& t) { pris.append({p, t}); }, &dessus);
    // Les tronçons de chaque mur, de l'une et l'autre face : une pièce tracée dans une autre
    // avec ses cloisons a celle-ci en face d'elles (`TronçonsMurs::autour`).
    QHash<int, QList<TronçonMur>> tronçonsDuMur;
    const auto duMur = [&](int mur) -> const QList<TronçonMur>& {
        auto i = tronçonsDuMur.find(mur);
        if (i == tronçonsDuMur.end())
            i = tronçonsDuMur.insert(mur, tronçons.desDeuxFaces(mur));
        return *i;
    };
    QList<MorceauDeMur> morceaux;
    QList<PièceSurPièce> recouvrements;
    QSet<int> mursLus;
    for (const Pris& x : pris) {
        const int mur = x.paroi.indice;
        const TronçonMur& t = x.tronçon;
        const QList<TronçonMur>& tous = duMur(mur);
        if (!mursLus.contains(mur)) {
            mursLus.insert(mur);
            for (const PièceSurPièce& r : tronçons.recouvrements(mur))
                if (r.pièce == pièce)
                    recouvrements.append(r);
        }
        bool placé = false, recouvert = false;
        for (int i = 0; i < tous.size(); ++i) {
            const TronçonMur& e = tous[i];
            if (e.pièce != pièce || e.côté != t.côté || e.face != t.face
                || e.début < t.début - TolerancesParois::Confondues || e.fin > t.fin + TolerancesParois::Confondues)
                continue;
            const bool entier = e.début == t.début && e.fin == t.fin;
            morceaux.append({entier ? x.paroi : PartieDeLaParoi(x.paroi, e.début, e.fin), tous, i, t.côté});
            placé = true;
        }
        for (const PièceSurPièce& r : recouvrements)
            if (r.mur == mur && r.pièce == pièce && r.côté == t.côté && r.début >= t.début - TolerancesParois::Confondues
                && r.fin <= t.fin + TolerancesParois::Confondues)
                recouvert = true;
        if (placé || recouvert)
            continue;
        // Une pièce que les tronçons du plan ne rangent pas (un contour sans boîte) : son
        // tronçon avec ceux des autres pièces.
        QList<TronçonMur> avecElle;
        for (const TronçonMur& u : tous)
            if (u.pièce != pièce)
                avecElle.append(u);
        avecElle.append(t);
        morceaux.append({x.paroi, avecElle, int(avecElle.size()) - 1, t.côté});
    }

    // Ce qui, le long de chaque côté, ne compte pas ou ne compte qu'une fois.
    const CompteCôtés& compte = comptes.de(pièce);
    const auto genre = [&](int mur) { return m_plan.ObjetType.at(mur).texte() == TypeMurExtérieur; };
    const auto pièceNommée = [&](int k) { return calcul.pièceLue(k).nom; };
    QHash<int, QStringList> lignesDuCôté;
    for (const MurSurUnMur& d : dessus) {
        const TextesPertes::ParoiNommée mur{genre(d.mur), d.mur}, sous{genre(d.sous), d.sous};
        const QString longueur = TextesPertes::EnMètres(d.longueur);
        lignesDuCôté[d.côté] << TextesPertes::LigneMurSurUnMur(mur, sous, longueur);
        calcul.avertit(TextesPertes::MurSurUnMur(calcul.nom, mur, LongueurMur(m_plan, d.mur), sous, longueur));
    }
    // La pièce tracée sur une autre (tracée avant elle) : une ligne par mur au côté où il
    // est, et un avertissement par pièce qu'elle recouvre, mur par mur ce qu'elles partagent.
    // Celle qui est dessous compte ces murs comme avant : sa feuille est juste, rien ne lui
    // est dit. Une pièce dans laquelle une autre est tracée (le placard dans la chambre) lui
    // laisse les murs qu'elle longe : sa feuille le dit, sans avertissement, le placard étant
    // une part de la chambre (l'aire commune le dit une fois).
    QList<int> dessous;
    QHash<int, QList<TextesPertes::MurPartagé>> partagés;
    for (const PièceSurPièce& r : recouvrements) {
        if (r.pièce != pièce)
            continue;
        const QString longueur = TextesPertes::EnMètres(r.fin - r.début);
        lignesDuCôté[r.côté] << TextesPertes::LignePièceSurPièce(genre(r.mur), r.mur, longueur, pièceNommée(r.sous));
        if (r.dedans)
            continue;
        if (!partagés.contains(r.sous))
            dessous << r.sous;
        partagés[r.sous] << TextesPertes::MurPartagé{genre(r.mur), r.mur, longueur};
    }
    for (int k : dessous) {
        QList<TextesPertes::MurPartagé>& murs = partagés[k];
        std::stable_sort(murs.begin(), murs.end(), [](const auto& a, const auto& b) { return a.numéro < b.numéro; });
        calcul.avertit(TextesPertes::PiècesLUneSurLAutre(pièceNommée(k), calcul.nom, murs));
    }
    // Une pièce sur aucun mur ne se calcule pas (son avertissement le dit entière) : ses
    // côtés n'ont pas de ligne.
    for (const QList<CôtéHorsMur>* liste : {&compte.horsMur, &compte.ouverts})
        for (const CôtéHorsMur& h : compte.surUnMur ? *liste : QList<CôtéHorsMur>()) {
            QStringList leLong;
            for (int k : h.pièces)
                leLong << TextesPertes::LaPièce(pièceNommée(k));
            lignesDuCôté[h.côté] << TextesPertes::LigneCôtéSansMur(TextesPertes::NomDuCôté(sommets, h.côté),
                                                                  TextesPertes::EnMètres(h.longueur), leLong);
        }

    int ligne = LigneEntêteParois;
    qsizetype suivant = 0;
    for (int côté = 0; côté < sommets.size(); ++côté) {
        for (; suivant < morceaux.size() && morceaux[suivant].côté == côté; ++suivant)
            EcritDépersMurs(calcul, morceaux[suivant], ligne);
        for (const QString& l : lignesDuCôté.value(côté)) {
            OuvreLignePerte(f, ligne);
            écritLigne(f, ligne, l, QStringLiteral(" "), QStringLiteral(" "));
        }
    }
    // Puis les cloisons des pièces tracées dans elle (le placard dans la chambre, ses deux
    // cloisons tracées) : la pièce est de l'autre côté, et la plus chaude des deux les compte.
    for (const auto& [mur, autour] : tronçons.autourDe(pièce)) {
        const QList<TronçonMur>& tous = duMur(mur);
        const qsizetype lequel = tous.indexOf(autour);
        if (lequel < 0)
            continue;
        ParoiLeLong paroi{qint16(mur), m_plan.ObjetType.at(mur).texte(), (autour.fin - autour.début) / 100};
        paroi.début = autour.début;
        paroi.fin = autour.fin;
        EcritDépersMurs(calcul, {paroi, tous, int(lequel), -1}, ligne);
    }
    // L'air des murs est compté partie par partie (`CompteAir`), non par leurs lignes.
    const int finDesMurs = ligne;
    // --- `EcritDépersReste` ---
    if (drapeaux.IgnoreEvénement == 1)
        return bilan;
    const double ti = calcul.ti, te = calcul.te, écart = ti - te;
    const bool chiffrée = calcul.chiffrée();
    // Une aire de sol ne compte qu'une fois : la pièce dont l'intérieur recouvre celui d'une
    // autre a sa ligne, et celle des deux qui ne la garde pas la retire de sa surface et de son
    // volume (lignes 12 et 13 de la feuille, que l'air suit), de son plancher et de son plafond.
    // L'avertissement ne se dit qu'une fois pour les deux : par la dernière tracée (celle
    // qu'on vient de tracer, qui n'a pas encore son nom), l'autre nommée.
    const QString nomDeLaPièce = pièceNommée(pièce);
    double retirée = 0;
    for (const SolCommun& sol : solsCommuns(pièce, sommets, comptes)) {
        const auto texte = [&](const QString& nom, const QString& autre) {
            return TextesPertes::SolCommun{sol.dessus ? nom : autre, sol.dessus ? autre : nom, sol.aire,
                                           sol.gardée ? nom : autre, sol.dedans};
        };
        const QString autre = pièceNommée(sol.autre);
        OuvreLignePerte(f, ligne);
        écritLigne(f, ligne, TextesPertes::LigneSolCommun(texte(nomDeLaPièce, autre)), QStringLiteral(" "),
                   QStringLiteral(" "));
        if (pièce > sol.autre)
            calcul.avertit(TextesPertes::PiècesSurLeMêmeSol(texte(calcul.nom, autre)));
        if (!sol.gardée) {
            retirée += ValeurSaisie(sol.aire);
            bilan.airesAilleurs.append({autre, sol.aire});
        }
    }
    // Deux pièces tracées dans elle qui se recouvrent l'une l'autre : ce qu'elles partagent
    // ne lui est retiré qu'une fois.
    const QList<SolCommun>& sols = solsCommuns(pièce, sommets, comptes);
    for (qsizetype i = 0; i < sols.size(); ++i)
        for (qsizetype j = i + 1; j < sols.size(); ++j) {
            const SolCommun &a = sols[i], &b = sols[j];
            if (a.gardée || b.gardée || !a.dedans || !b.dedans || a.dessus || b.dessus)
                continue;
            const double enDouble = AireCommune(tronçons.contour(a.autre), tronçons.contour(b.autre)) / 10000;
            retirée -= ValeurSaisie(surface(enDouble).replace(u',', u'.'));
        }
    const double surfaceDessinée = ValeurSaisie(v.surface);
    const double s = std::max(0.0, surfaceDessinée - retirée);
    if (retirée > 0) {
        const double volume = surfaceDessinée > 0 ? ValeurSaisie(v.volume) * s / surfaceDessinée : 0;
        const QString textes[] = {surface(s).replace(u',', u'.'),
                                  FormatMasque(volume, QStringLiteral("##0.00")).replace(u',', u'.')};
        for (int i = 0; i < 2; ++i)
            for (int c = PremièreColonneValeur; c <= ColonneDonnées; ++c)
                f.fixeTexte(LigneSurface + i, c, textes[i]);
        bilan.surfaceComptée = textes[0];
        bilan.volumeCompté = textes[1];
    }
    ligneParoiHorizontale(calcul, ligne, v.catégoriePlancher, AucunPlancher, v.tauPlancher, s, true);
    ligneParoiHorizontale(calcul, ligne, v.catégoriePlafond, AucunPlafond, v.tauPlafond, s, false);

    // Ponts thermiques : un pourcentage des pertes des lignes au-dessus.
    OuvreLignePerte(f, ligne);
    ÉcritGroupe(f, ligne, 0, DernièreColonneLibellé,
                QStringLiteral("Ponts thermiques (") + v.pourcentagePonts + QStringLiteral("%)"), Droite, false);
    ÉcritGroupe(f, ligne, 5, 6, QStringLiteral(" "), Droite, false);
    if (!chiffrée) {
        ÉcritGroupe(f, ligne, 7, ColonneDonnées, QStringLiteral("  "), Droite, false);
    } else {
        const double base = SommeColonne(f, LigneEntêteParois, ligne - 1, ColonneDonnées);
        ÉcritGroupe(f, ligne, 7, ColonneDonnées, perte(ValeurNumérique(v.pourcentagePonts) / 100 * base), Droite,
                    false);
    }

    OuvreLignePerte(f, ligne);
    const int centre = AlignementCellule::CentreCentre;
    ÉcritGroupe(f, ligne, 0, DernièreColonneLibellé, TitreVentilation(), centre, true);
    ÉcritGroupe(f, ligne, 5, 6, TitreVolumeVentilation(), centre, true);
    ÉcritGroupe(f, ligne, 7, ColonneDonnées, QStringLiteral("Pertes (W)"), centre, true);

    const QString donnéesPièce = m_plan.estObjet(pièce) ? m_plan.ObjetPièceDonnées.at(pièce) : QString();
    const DébitsAir débits = CalculDébitsAir(f, finDesMurs + 1, ligne - 1, recueil, v,
                                             PourcentageRécupération(m_paramétrage), donnéesPièce, drapeaux,
                                             airDesMurs);

    // Une pièce qui tient un nombre illisible n'a pas de débit calculé : l'air parasite
    // dépend des lignes que ce nombre aurait données (un Tau nul ôte sa ligne). Le débit
    // tapé d'une saisie manuelle reste tel qu'il est tapé.
    const bool débitCalculé = illisibles.isEmpty();
    if (!débitCalculé && !ModeDeVentilation(v.ventilation).manuel)
        v.débitAir.clear();
    OuvreLignePerte(f, ligne);
    ÉcritGroupe(f, ligne, 0, ColonneDonnées, LibelléLigneVentilation(v.ventilation), Droite, false);
    // Le débit écrit comme la pièce le garde et comme la grille et le dialogue le montrent :
    // un seul arrondi, celui du nombre en simple précision écrit puis arrondi au centième
    // (15 + 0.51 × 17.50 + 0.17 × 24 = 28.005 → 28.01 partout, et non 28.00 ici : le nombre
    // en simple précision, 28.00499…, arrondi directement au centième).
    const float débitMontré = EnSimple(débits.DébitVentilation + débits.DébitParasite);
    ÉcritGroupe(f, ligne, 5, 6, débitCalculé ? DébitAirAffiché(NombreEnTexteSimple(débitMontré)) : QStringLiteral(" "),
                Droite, false);
    // Une cellule de perte tient une perte : sans perte calculée (pas de site, pas d'écart de
    // température), elle reste blanche et non le libellé de la ventilation.
    if (chiffrée) {
        const float débitPerdu = EnSimple(débits.FacteurVentilation * débits.DébitVentilation + débits.DébitParasite);
        ÉcritGroupe(f, ligne, 7, ColonneDonnées, perte(0.34 * écart * débitPerdu), Droite, false);
    } else {
        ÉcritGroupe(f, ligne, 7, ColonneDonnées, QStringLiteral("   "), Droite, false);
    }

    const double total = SommeColonne(f, LigneEntêteParois, ligne, ColonneDonnées);
    OuvreLignePerte(f, ligne);
    ÉcritGroupe(f, ligne, 0, DernièreColonneLibellé, QStringLiteral(" "), Droite, false);
    ÉcritGroupe(f, ligne, 5, 6, QStringLiteral("Total (W)"), Droite, true);
    // Sans site, pas de total : la perte de la pièce reste vide partout où elle se montre.
    bilan.total = calcul.site ? perte(total) : QString();
    ÉcritGroupe(f, ligne, 7, ColonneDonnées, calcul.site ? bilan.total : QStringLiteral(" "), Droite, true);

    // Le total revient dans les valeurs, les données de la pièce et les propriétés.
    {
        GardeDrapeau remplissage(drapeaux.RemplissageEnCours, 1, 0);
        v.pertes = bilan.total;
        if (m_plan.estObjet(pièce)) {
            // La perte tapée que le calcul remplace ne l'est pas sans un mot.
            if (QString gardée; GardePerteTapée(m_plan.ObjetPièceDonnées.at(pièce), gardée)) {
                m_plan.ObjetPerteTapée[pièce] = gardée;
                bilan.avertissements << TextesPertes::PerteTapéeRemplacée(nom, gardée);
            }
            QString surfaceTexte = v.surface, volumeTexte = v.volume;
            surfaceTexte.replace(u',', u'.');
            volumeTexte.replace(u',', u'.');
            const Résultat<QString> données = JointParties(
                {v.pertes, v.perméabilité, v.ventilation, v.typePlancher, v.débitAir, surfaceTexte, volumeTexte});
            if (données)
                m_plan.ObjetPièceDonnées[pièce] = *données;
            else
                calcul.avertit(données.refus().message());
        }
        if (écritPropriétés && m_propriétés) {
            using namespace LibellesProprietes;
            écritPropriété(*m_propriétés, Nom, nom);
            écritPropriété(*m_propriétés, Température, température);
            écritPropriété(*m_propriétés, Pertes, bilan.total);
            écritPropriété(*m_propriétés, Perméabilité, débits.NiveauPerméabilité);
            // Le débit tel que les données de la pièce le gardent : la grille le montre sous
            // cette forme aussi quand on clique dans la pièce.
            écritPropriété(*m_propriétés, Ventilation, v.débitAir);
            écritPropriété(*m_propriétés, PasGrille, v.pasPose);
            for (int i = 0; i < int(std::size(Site)); ++i)
                écritPropriété(*m_propriétés, Site[i], f.texte(LigneRégion + i, ColonneSite));
        }
    }
    bilan.calculée = true;
    return bilan;
}

BilanPièce MoteurDéperditions::recalculePièce(int indice, ValeursPièce& valeurs)
{
    if (!m_plan.estObjet(indice))
        return {};
    m_plan.ObjetSélectionné = qint16(indice);
    m_plan.copieCourant(indice);
    ÉcritValeursDansFeuille(m_déperditions.FeuilleDéperditions(), valeurs);
    return LectureAnalyseSurface(valeurs);
}

std::optional<BilanPièce> MoteurDéperditions::recalculeDuPlan(int k, const ComptesCôtés& comptes,
                                                             const RecueilIndexé& recueil, const ListesPièce& listes,
                                                             PartiesLues& parties, bool écritPropriétés)
{
    const IndexParois& parois = comptes.parois();
    bool murs = false;
    QList<QPointF> contour;
    std::optional<ValeursPièce> v = ValeursPièceDuPlan(m_plan, k, parois, recueil, listes, &murs, &contour);
    if (!v)
        return std::nullopt;
    if (!murs) {
        const bool oubliée = OubliePerteCalculée(m_plan.ObjetPièceDonnées[k], &m_plan.ObjetPerteTapée[k]);
        BilanPièce bilan;
        bilan.avertissements = avertissementsCôtés(k, comptes, contour, oubliée);
        return bilan;
    }
    m_plan.ObjetSélectionné = qint16(k);
    m_plan.copieCourant(k);
    ÉcritValeursDansFeuille(m_déperditions.FeuilleDéperditions(), *v);
    // Le contour lu pour les valeurs est celui de la copie de travail.
    return analyse(*v, comptes, recueil, parties, écritPropriétés, &contour);
}

QStringList MoteurDéperditions::recalculeToutesPièces(const ListesPièce& listes)
{
    oublieCeQuiEstLu();
    const IndexParois parois(m_plan);
    const TronçonsMurs tronçons(m_plan, parois);
    const ComptesCôtés comptes(parois, tronçons);
    const RecueilIndexé recueil(m_déperditions.RecueilParois());
    const qint16 gardée = m_plan.ObjetSélectionné;
    QStringList avertissements, àMontrer;
    PartiesLues parties;
    // La feuille finit comme la pièce sélectionnée la laisse, ses lignes 12 à 14 (surface,
    // volume, température) comprises, et non comme la dernière pièce du plan : un recalcul
    // du local qui suit (changement du site fait dans la feuille) les reprend.
    Grille& f = m_déperditions.FeuilleDéperditions();
    Grille feuille = f;
    RelevéBaies relevé;
    relevé.fait = true;
    for (int k = 1; k < m_plan.IndiceObjetEnCours(); ++k) {
        if (m_plan.ObjetType.at(k).texte() != QStringLiteral("Surface"))
            continue;
        const std::optional<BilanPièce> bilan =
            recalculeDuPlan(k, comptes, recueil, listes, parties, k == gardée);
        if (!bilan)
            continue;
        if (k == gardée && bilan->calculée)
            feuille = f;
        relevé.pièces.insert(k, {nomDansLesAvertissements(k), bilan->baies, bilan->total, pièceLue(k).température,
                                 bilan->versPièces});
        for (const QString& a : bilan->avertissements)
            if (!avertissements.contains(a))
                avertissements.append(a);
        for (const QString& a : nouveaux(k, bilan->avertissements))
            if (!àMontrer.contains(a))
                àMontrer.append(a);
    }
    m_plan.ObjetSélectionné = gardée;
    if (m_plan.estObjet(gardée))
        m_plan.copieCourant(gardée);
    f = std::move(feuille);
    for (const QString& a : baiesPassées(relevé, parties))
        if (!àMontrer.contains(a))
            àMontrer.append(a);
    montre(àMontrer);
    return avertissements;
}

QStringList MoteurDéperditions::baiesPassées(RelevéBaies& relevé, PartiesLues& parties)
{
    RelevéBaies& avant = m_déperditions.relevéBaies;
    const std::optional<std::function<int(int)>> indice =
        avant.fait ? NouveauxIndices(m_plan, avant.révision) : std::nullopt;
    // Les baies des murs que le recalcul a lus, et de ceux du relevé d'avant qu'aucune pièce
    // ne longe plus (leurs baies ne comptent plus nulle part).
    const Grille& grilleBaies = m_déperditions.parois.FeuilleBaiesParoi;
    if (indice)
        for (auto m = avant.murs.cbegin(); m != avant.murs.cend(); ++m)
            if (const int k = (*indice)(m.key()); m_plan.estObjet(k) && !parties.contains(k))
                parties.insert(k, PartiesDuMur(m_plan.ObjetParoi.at(k), k, grilleBaies.lignes(), grilleBaies.colonnes()));
    relevé.colonnesBaies = grilleBaies.colonnes();
    for (auto p = parties.cbegin(); p != parties.cend(); ++p)
        relevé.murs.insert(p.key(), {LongueurTrait(m_plan, p.key()), *p});
    relevé.révision = m_plan.ObjetType.journal().révision();
    QStringList r;
    if (indice) {
        r = BaiesPassées(avant, relevé, *indice);
        QSet<int> nommées;
        r << PiècesEnFaceEffacées(
            avant, relevé, *indice,
            [this](int mur) { return m_plan.estObjet(mur) && m_plan.ObjetType.at(mur).texte() == TypeMurExtérieur; },
            &nommées);
        r << PertesChangées(avant, relevé, *indice, nommées);
    }
    avant = std::move(relevé);
    return r;
}

void MoteurDéperditions::oublieCeQuiEstLu()
{
    m_nomsDistincts.reset();
    m_piècesLues.clear();
    m_solsCommuns.clear();
}

const QList<MoteurDéperditions::SolCommun>& MoteurDéperditions::solsCommuns(int pièce, const QList<QPointF>& contour,
                                                                            const ComptesCôtés& comptes)
{
    if (const auto lu = m_solsCommuns.find(pièce); lu != m_solsCommuns.end())
        return lu->second;
    // Moins d'un centième de mètre carré en commun : deux pièces qui se touchent.
    constexpr double AireNégligeable = 100; // unités du plan au carré
    QList<SolCommun> sols;
    const double aire = AirePolygone(contour);
    const QRectF boîte = BoîteDuPolygone(contour);
    if (aire > 0)
        comptes.pièces().piècesPrès(
            boîte.left(), boîte.top(), boîte.right(), boîte.bottom(), [&](int k, const QList<QPointF>& autre) {
                if (k == pièce || k < 0 || k >= m_plan.ObjetPièce.size() || m_plan.ObjetPièce[k].isEmpty())
                    return;
                const double commune = AireCommune(contour, autre);
                // Une pièce sur aucun mur ne se calcule pas : sa perte se tape.
                if (commune < AireNégligeable || !comptes.de(k).surUnMur)
                    return;
                SolCommun sol;
                sol.autre = k;
                sol.aire = surface(commune / 10000).replace(u',', u'.');
                // Une pièce tracée dans une autre en est une part : elle garde son aire, l'autre
                // la perd, quel que soit l'ordre du tracé ; sinon la première tracée la garde.
                const bool dedans = commune >= aire - AireNégligeable;
                const bool autreDedans = commune >= AirePolygone(autre) - AireNégligeable;
                sol.dedans = dedans != autreDedans;
                sol.dessus = sol.dedans ? dedans : pièce > k;
                sol.gardée = sol.dedans ? dedans : pièce < k;
                sols.append(sol);
            });
    // Des pièces emboîtées (la réserve tracée dans la buanderie, elle-même dans le garage) :
    // chaque aire ne compte qu'une fois. Le garage perd l'aire de la buanderie, qui tient
    // celle de la réserve : la réserve ne lui prend rien de plus. La réserve est une part de la
    // buanderie, qui est une part du garage : elle n'a affaire qu'à la buanderie.
    const TronçonsMurs& pièces = comptes.pièces();
    const auto dedansElle = [](const SolCommun& s) { return s.dedans && !s.dessus; };
    const auto autourDElle = [](const SolCommun& s) { return s.dedans && s.dessus; };
    QList<SolCommun> uneFois;
    for (const SolCommun& sol : sols) {
        const bool déjàPrise = dedansElle(sol) && std::any_of(sols.cbegin(), sols.cend(), [&](const SolCommun& a) {
            return a.autre != sol.autre && dedansElle(a) && pièces.dans(sol.autre, a.autre);
        });
        const bool plusLoin = autourDElle(sol) && std::any_of(sols.cbegin(), sols.cend(), [&](const SolCommun& a) {
            return a.autre != sol.autre && autourDElle(a) && pièces.dans(a.autre, sol.autre);
        });
        if (!déjàPrise && !plusLoin)
            uneFois.append(sol);
    }
    return m_solsCommuns.emplace(pièce, std::move(uneFois)).first->second;
}

const MoteurDéperditions::PièceNomméeLue& MoteurDéperditions::pièceLue(int pièce)
{
    if (const auto lue = m_piècesLues.find(pièce); lue != m_piècesLues.end())
        return lue->second;
    if (!m_nomsDistincts)
        m_nomsDistincts = NomsDistinctsDesPièces(m_plan);
    PièceNomméeLue p;
    LectureNomTempératurePièce(m_plan, pièce, p.nom, p.température);
    p.valeur = TempératureDeLaPièce(p.température);
    // Celle qui n'est pas encore une pièce du plan (son dialogue ouvert avant) se nomme par
    // son enregistrement.
    if (const QString distinct = m_nomsDistincts->value(pièce); !distinct.isEmpty())
        p.nom = distinct;
    return m_piècesLues.emplace(pièce, std::move(p)).first->second;
}

QString MoteurDéperditions::nomDansLesAvertissements(int pièce) const
{
    if (!m_plan.estObjet(pièce))
        return {};
    QString nom, température;
    LectureNomTempératurePièce(m_plan, pièce, nom, température);
    return nom;
}

QStringList MoteurDéperditions::avertissementsCôtés(int pièce, const ComptesCôtés& comptes,
                                                    const QList<QPointF>& contour, bool perteOubliée)
{
    const Grille& baies = m_déperditions.parois.FeuilleBaiesParoi;
    const auto compte = [&](int mur) { return MurCompte(m_plan, mur, baies.lignes(), baies.colonnes()); };
    // Les baies des parties du mur qui comptent dans les pertes.
    const auto baiesDuMur = [&](int mur) {
        QList<BaiesDUnePartie> r;
        if (!m_plan.estObjet(mur))
            return r;
        const std::optional<QList<PartieParoi>> parties =
            PartiesDuMur(m_plan.ObjetParoi.at(mur), mur, baies.lignes(), baies.colonnes());
        for (const PartieParoi& p : parties.value_or(QList<PartieParoi>())) {
            if (!NombresIllisiblesPartie(p).isEmpty() || ValeurNumérique(p.hauteurMilieu) * ValeurNumérique(p.tau) == 0)
                continue;
            BaiesDUnePartie b;
            BaiesDeLaPartie(p, baies.colonnes(), b.désignations, b.nombres);
            if (!b.désignations.isEmpty())
                r << b;
        }
        return r;
    };
    // Entre deux pièces, une paroi d'une hauteur au-dessus de 0 compte quel que soit son Tau :
    // de Tau 0, elle perd vers la plus froide.
    const auto compteEntrePièces = [&](int mur) {
        if (!m_plan.estObjet(mur))
            return false;
        const std::optional<QList<PartieParoi>> parties =
            PartiesDuMur(m_plan.ObjetParoi.at(mur), mur, baies.lignes(), baies.colonnes());
        if (!parties)
            return true;
        return std::any_of(parties->cbegin(), parties->cend(), [](const PartieParoi& p) {
            return !NombresIllisiblesPartie(p).isEmpty() || ValeurNumérique(p.hauteurMilieu) != 0;
        });
    };
    return AvertissementsCôtés(m_plan, comptes, {pièce, nomDansLesAvertissements(pièce), contour},
                               {compte, compteEntrePièces, baiesDuMur, [this](int k) { return pièceLue(k).nom; }},
                               perteOubliée);
}

void MoteurDéperditions::avertitSansMur()
{
    oublieCeQuiEstLu();
    const int pièce = m_plan.ObjetSélectionné;
    const IndexParois parois(m_plan);
    const QList<QPointF> contour = SommetsPièce(m_plan.CourantX1.texte(), m_plan.CourantY1.texte());
    const TronçonsMurs tronçons(m_plan, parois, pièce, contour);
    montre(nouveaux(pièce, avertissementsCôtés(pièce, ComptesCôtés(parois, tronçons), contour)));
}

QStringList MoteurDéperditions::nouveaux(int pièce, const QStringList& avertissements)
{
    // Chaque avertissement n'est dit qu'une fois tant qu'il revient aux recalculs de la
    // même pièce : une fois par changement du plan, le dialogue des pièces recalculant à
    // chaque changement de ses boîtes. Il s'y reconnaît sans le nom de la pièce : la
    // renommer dans son dialogue ne le redit pas.
    const QList<QPointF> contour =
        pièce == m_plan.ObjetSélectionné ? SommetsPièce(m_plan.CourantX1.texte(), m_plan.CourantY1.texte())
        : m_plan.estObjet(pièce)         ? SommetsPièce(m_plan.ObjetX1.at(pièce).texte(), m_plan.ObjetY1.at(pièce).texte())
                                         : QList<QPointF>{};
    const QString nom = nomDansLesAvertissements(pièce);
    const QString laPièce = TextesPertes::LaPièce(nom), laPièceEnTête = TextesPertes::LaPièceEnTête(nom);
    // Ni aux numéros des murs, qu'un objet effacé avant eux change sans qu'ils aient bougé.
    static const QRegularExpression numéro(QStringLiteral("(mur|cloison) n° \\d+"));
    const auto sansNom = [&](QString a) {
        a.replace(laPièce, QStringLiteral("\u0001"));
        a.replace(laPièceEnTête, QStringLiteral("\u0001"));
        a.replace(numéro, QStringLiteral("\\1 n° #"));
        return a;
    };
    m_déperditions.avertissementsDeLaPièce[pièce] = avertissements;
    // La pièce s'y reconnaît à son contour, non à son indice, que l'effacement d'un objet
    // avant elle change.
    QStringList& déjà = m_déperditions.avertissementsMontrés[ClefDeContour(contour)];
    QStringList r, vus;
    for (const QString& a : avertissements) {
        vus.append(sansNom(a));
        if (!déjà.contains(vus.last()))
            r.append(a);
    }
    déjà = vus;
    return r;
}

void MoteurDéperditions::montre(const QStringList& avertissements)
{
    if (m_messages && !avertissements.isEmpty())
        m_messages->information(avertissements.join(u'\n'), IcôneMessage::Exclamation, TitreAvertissements);
}
