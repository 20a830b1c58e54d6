#pragma once
// Le moteur des pertes de chaleur : le recalcul d'une pièce du plan dans la feuille des
// déperditions (`LectureAnalyseSurface`), ligne par ligne :
//
// - pour chaque côté de la pièce posé sur un mur extérieur ou une cloison, chaque mur qui
//   le longe, pour la longueur qu'ils partagent, et dans chaque partie de ce mur une ligne
//   par type de fenêtre ou de porte puis la ligne du mur (`EcritDépersMurs`) ; un mur qui
//   longe plusieurs pièces donne à chacune les baies dont la marque est devant elle
//   (core/parois_pieces.h), et sa surface moins celles-là ; une partie de paroi, mur
//   extérieur ou cloison quel que soit son type, s'écrit selon ce qui est en face d'elle
//   (heatloss/cloisons_chauffees.h) : vers une pièce plus froide seulement, de Tau ×
//   l'écart avec dehors (un Tau entre 0 et 1) ou de l'écart de leurs températures (Tau 0,
//   ou le Tau 1 d'un mur extérieur) ; jamais vers une pièce plus chaude ni à la même
//   température ; ce qui ne compte pas le dit sur sa ligne ; une paroi dont le Tau n'est pas
//   1 le dit sur ses lignes ;
// - puis les cloisons des pièces tracées dans elle avec leurs propres cloisons (le placard
//   dans la chambre) : aucun côté de la pièce ne les longe, mais elle est de l'autre côté
//   (`TronçonsMurs::autour`, core/parois_pieces.h), et elles s'écrivent de même ; la pièce
//   tracée dans elle, elle, la trouve en face de ses cloisons ;
// - une longueur de côté ne compte qu'une fois : un mur tracé sur un autre, une pièce
//   tracée sur une autre, et une partie de côté sans mur ont leur ligne, au côté où ils
//   sont, avec leur longueur, sans perte (heatloss/longueurs_une_fois.h) ;
// - une aire de sol ne compte qu'une fois : deux pièces dont les intérieurs se recouvrent
//   ont chacune la ligne qui le dit, et l'une des deux seulement compte leur aire commune
//   (heatloss/longueurs_une_fois.h) : l'autre la retire de la surface et du volume de ses
//   lignes 12 et 13, de son plancher, de son plafond, et de l'air qui en suit ; des pièces
//   emboîtées (une réserve dans la buanderie, dans le garage) ne retirent chaque aire
//   qu'une fois : le garage perd celle de la buanderie, qui tient celle de la réserve ;
// - puis le plancher, le plafond (un type hors des listes du projet nommé, sans perte), les
//   ponts thermiques, l'en-tête et la ligne de la ventilation (air du mode choisi et air
//   parasite) et le total (`EcritDépersReste`) ;
// - enfin le total revient dans les valeurs de la pièce, ses données de pièce et la grille
//   des propriétés.
//
// Chaque perte vaut b × U × surface × (Ti − Te), la ventilation 0,34 × débit × (Ti − Te),
// celle d'une cloison de Tau 0 U × surface × (Ti − Tpièce en face) ;
// Ti est la température de l'enregistrement de la pièce, Te la température extérieure
// corrigée de la feuille (ligne 6). Tant que le site n'est pas choisi (ligne 6 blanche),
// aucune perte n'est calculée : les lignes montrent leurs quantités, la perte de la pièce
// reste vide. Le moteur n'a pas de fenêtre : les valeurs de la pièce (celles du dialogue
// des pièces) lui sont données.
//
// Deux opérations pour les dialogues : recalculer une pièce, recalculer toutes les pièces
// (après la fermeture du dialogue des parois), chacune avec ses propres valeurs.

#include "core/enregistrement_paroi.h"
#include "heatloss/baies_comptees.h"
#include "heatloss/cotes_pres_des_murs.h"
#include "heatloss/valeurs_piece.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <unordered_map>

class ComptesCôtés;
class Grille;
class IndexParois;
class Messages;
class ModèlePlan;
class RecueilIndexé;
class TronçonsMurs;
class ÉtudeDéperditions;
struct Paramétrage;

// Ce qu'un recalcul a fait.
struct BilanPièce {
    bool calculée = false; // faux : rien n'a été écrit (remplissage en cours, pièce sans côté…)
    // Aucun site choisi : les lignes sont écrites sans perte, le total est vide.
    bool sansSite = false;
    QString total;         // le texte du total, tel que la feuille et les valeurs le portent
    QStringList avertissements; // ce qui n'a pas pu compter (type de baie absent…)
    // Les baies que la pièce compte, mur par mur (celles dont la marque est devant elle).
    QMap<int, BaiesParType> baies;
    // Les cloisons de Tau 0 par lesquelles elle perd vers une pièce plus froide : le mur, la
    // pièce en face.
    QList<std::pair<int, int>> versPièces;
    // L'aire de sol que la feuille ne lui compte pas, comptée par une autre pièce dont
    // l'intérieur recouvre le sien (un placard tracé dans elle) : chaque autre pièce (son nom
    // parmi les autres) et l'aire (« 0.81 ») ; et la surface et le volume que la feuille
    // compte alors (« 13.59 », « 33.98 »). Rien quand elle compte toute son aire.
    struct AireComptéeAilleurs {
        QString pièce, aire;
    };
    QList<AireComptéeAilleurs> airesAilleurs;
    QString surfaceComptée, volumeCompté;
};

class MoteurDéperditions {
public:
    // Parties des murs lues pendant un calcul, par indice de mur.
    using PartiesLues = QHash<int, std::optional<QList<PartieParoi>>>;
    // Une pièce du plan telle que les lignes des autres la nomment : son nom parmi celles du
    // même nom, sa température gardée, et celle-ci lue (rien quand elle ne se lit pas).
    struct PièceNomméeLue {
        QString nom, température;
        std::optional<double> valeur;
    };

    MoteurDéperditions(ModèlePlan& plan, ÉtudeDéperditions& déperditions, const Paramétrage& paramétrage);

    // La grille des propriétés de la fenêtre principale, où le total et les débits de la
    // pièce sont écrits, avec le site contre lequel ils sont calculés (lignes retrouvées
    // par leur libellé). Sans elle, rien n'y est écrit.
    void brancheGrillePropriétés(Grille* grille) { m_propriétés = grille; }
    // Les messages qui disent ce qui n'a pas pu compter. Sans eux, les avertissements ne
    // sont que rendus.
    void brancheMessages(Messages* messages) { m_messages = messages; }

    // `LectureAnalyseSurface` : la pièce `ObjetSélectionné`, son contour dans la copie de
    // travail (`CourantX1`…), ses valeurs `valeurs` (dont la perte et le débit d'air sont
    // réécrits). Ne fait rien pendant un remplissage (`RemplissageEnCours`) ni pour un
    // contour sans côté. Les pièces qui longent de la même face un mur à baies le long
    // duquel elle est sont recalculées aussi, chacune avec ses propres valeurs : le partage
    // des baies de ce mur dépend de la place de chacune (une pièce tracée après sa voisine
    // lui prend les baies qui sont devant elle). Avec `voisinesDesCloisons`, les pièces en
    // face de ses parois (cloisons et murs extérieurs) le sont aussi : la plus chaude de deux
    // perd vers l'autre
    // (heatloss/cloisons_chauffees.h), et la température de la pièce vient peut-être de
    // changer ; et les pièces dont l'intérieur recouvre le sien, dont les lignes la nomment ;
    // sans lui (une température en cours de frappe, « 2 » en allant vers « 22 »),
    // rien ne se compare dans les autres pièces avant que la valeur soit entière. La
    // feuille, la sélection, la copie de travail et la grille des propriétés restent celles
    // de la pièce.
    BilanPièce LectureAnalyseSurface(ValeursPièce& valeurs, bool voisinesDesCloisons = true);

    // Recalcule la pièce `indice` : elle devient la pièce sélectionnée, son contour la
    // copie de travail, sa surface, son volume et sa température les lignes 12 à 14 de la
    // feuille ; puis `LectureAnalyseSurface`.
    BilanPièce recalculePièce(int indice, ValeursPièce& valeurs);

    // Recalcule chaque pièce du plan avec ses propres valeurs, tirées de ses
    // enregistrements (`ValeursPièceDuPlan`) ; une pièce dont aucun côté n'est sur un mur
    // garde la perte qu'on a tapée, et perd celle qu'un calcul lui avait donnée
    // (`OubliePerteCalculée`) : la perte qu'on lui avait tapée avant qu'elle soit sur un
    // mur lui revient. La pièce sélectionnée le reste ; elle seule écrit dans
    // la grille des propriétés, et la feuille finit telle qu'elle la laisse (telle qu'elle
    // était quand la sélection n'est pas une pièce recalculée). Rend les avertissements de
    // toutes les pièces, dont celui d'une pièce tracée près des murs sans être sur eux.
    // Les baies que chaque pièce compte sont relevées (`ÉtudeDéperditions::relevéBaies`) :
    // chaque pièce qui en a gagné ou perdu depuis le relevé d'avant l'apprend par un
    // message (heatloss/baies_comptees.h) ; après un effacement de pièce ou une température
    // changée, chaque autre pièce dont la perte a changé l'apprend aussi, avec celle d'avant
    // et celle de maintenant (heatloss/pertes_changees.h).
    QStringList recalculeToutesPièces(const ListesPièce& listes);

    // La pièce sélectionnée (contour dans la copie de travail) est sur aucun mur : rien ne
    // se calcule. Quand ses côtés passent près des murs, l'avertissement le dit, avec leur
    // distance aux murs, et dit comment la tracer sur eux, une fois tant qu'il revient,
    // comme les autres avertissements d'une pièce.
    void avertitSansMur();

private:
    // `comptes` : les murs, les pièces et le compte des côtés de chacune, faits une fois
    // pour tout le recalcul.
    BilanPièce analyse(ValeursPièce& valeurs, const ComptesCôtés& comptes, const RecueilIndexé& recueil,
                       PartiesLues& parties, bool écritPropriétés, const QList<QPointF>* contour = nullptr);
    // La pièce k recalculée d'après ses enregistrements, comme pièce sélectionnée (sa
    // copie de travail, ses valeurs dans la feuille) ; rien quand elle n'a pas de valeurs.
    // Quand aucun de ses côtés n'est sur un mur, sa perte calculée est oubliée (sa perte
    // tapée lui revient) et le bilan, pas calculé, porte l'avertissement d'une pièce près
    // des murs, ou dont la perte calculée vient d'être oubliée (`avertissementsCôtés`).
    std::optional<BilanPièce> recalculeDuPlan(int k, const ComptesCôtés& comptes, const RecueilIndexé& recueil,
                                              const ListesPièce& listes, PartiesLues& parties, bool écritPropriétés);
    // Les voisines de la pièce sélectionnée (voir `LectureAnalyseSurface`) recalculées ;
    // rend leurs avertissements nouveaux.
    QStringList recalculeVoisines(const ComptesCôtés& comptes, const RecueilIndexé& recueil, PartiesLues& parties,
                                  bool voisinesDesCloisons);
    // Les avertissements de la pièce où aucun mur ne compte, tirés du plan seul
    // (heatloss/cotes_pres_des_murs.h) : une pièce sur aucun mur près des murs, ou dont la
    // perte calculée vient d'être oubliée (`perteOubliée`) ; une partie de côté d'une pièce
    // calculée qui n'est sur aucun mur, un mur qui passe dans la pièce.
    QStringList avertissementsCôtés(int pièce, const ComptesCôtés& comptes, const QList<QPointF>& contour,
                                    bool perteOubliée = false);
    // Le nom de la pièce dans les avertissements : vide pour la pièce qu'on vient de tracer,
    // qui n'a pas encore le sien.
    QString nomDansLesAvertissements(int pièce) const;
    // Une pièce du plan dans les lignes des autres : son nom suivi de son rang quand d'autres
    // pièces ont le même (`NomsDistinctsDesPièces`), celui de son enregistrement pour ce qui
    // n'est pas encore une pièce du plan, et sa température. Chaque pièce est lue une fois par
    // recalcul (une ou toutes les pièces).
    const PièceNomméeLue& pièceLue(int pièce);
    // Le relevé des baies du recalcul de toutes les pièces qui vient de se faire (`parties`
    // les murs qu'il a lus) comparé à celui d'avant, qu'il remplace : ce que chaque pièce a
    // gagné ou perdu de baies.
    QStringList baiesPassées(RelevéBaies& relevé, PartiesLues& parties);
    // Une autre pièce identifiée (son enregistrement écrit) et calculée (sur un mur au moins)
    // dont l'intérieur recouvre celui de la pièce : leur aire commune, m², telle que la
    // feuille l'écrit (« 1.80 ») ; et laquelle des deux la compte (`gardée` : la pièce).
    struct SolCommun {
        int autre = 0;
        QString aire;
        bool gardée = false;
        bool dessus = false; // la pièce est tracée sur l'autre (dans elle quand `dedans`)
        bool dedans = false;
    };
    // Les pièces dont l'intérieur recouvre celui de la pièce `pièce` de contour `contour` ;
    // celles-ci trouvées par leurs boîtes parmi celles de `comptes`, chaque pièce une fois
    // par recalcul.
    const QList<SolCommun>& solsCommuns(int pièce, const QList<QPointF>& contour, const ComptesCôtés& comptes);
    // Ce qu'un recalcul a lu (noms, pièces, sols communs) oublié : le suivant relit le plan.
    void oublieCeQuiEstLu();
    // Les avertissements de la pièce qui n'étaient pas au recalcul précédent de la même
    // pièce (ils sont retenus pour le suivant).
    QStringList nouveaux(int pièce, const QStringList& avertissements);
    void montre(const QStringList& avertissements);

    ModèlePlan& m_plan;
    ÉtudeDéperditions& m_déperditions;
    const Paramétrage& m_paramétrage;
    Grille* m_propriétés = nullptr;
    Messages* m_messages = nullptr;
    // Les noms des pièces du plan et les pièces lues, lus à la première ligne qui en nomme
    // une, oubliés au début de chaque recalcul.
    std::optional<QHash<int, QString>> m_nomsDistincts;
    // (Une pièce rendue par `pièceLue` reste à sa place quand d'autres s'ajoutent.)
    std::unordered_map<int, PièceNomméeLue> m_piècesLues;
    std::unordered_map<int, QList<SolCommun>> m_solsCommuns;
};

// Libellés des lignes de la grille des propriétés qu'écrit le recalcul d'une pièce.
namespace LibellesProprietes {
inline const QString Nom = QStringLiteral("Nom");
inline const QString Température = QStringLiteral("Température (°C)");
inline const QString Pertes = QStringLiteral("Dideveraviva (W)");
inline const QString Perméabilité = QStringLiteral("Perméabilité");
inline const QString Ventilation = QStringLiteral("Ventilation (m³/h)");
inline const QString PasGrille = QStringLiteral("Pas grille (m)");
// Les lignes du site qui finissent la feuille d'une pièce, dans l'ordre des lignes 2 à 6
// de la feuille des déperditions (leur valeur est celle de la colonne 6).
inline const QString Site[] = {QStringLiteral("Région : "), QStringLiteral("Département : "),
                               QStringLiteral("Commune : "), QStringLiteral("Altitude (m) : "),
                               QStringLiteral("Temp ext.(°C) : ")};
inline constexpr int ColonneSite = 6;
} // namespace LibellesProprietes

// Titre du message des avertissements.
inline const QString TitreAvertissements = QStringLiteral(" Vestrane.");

// Une partie de mur sans type de paroi du projet : champ vide, ou l'invite à charger la
// bibliothèque. Sa perte ne se compte pas : la feuille et l'avertissement le disent.
bool ParoiSansType(const QString& typeParoi);

namespace TextesPertes {
// La désignation, dans la feuille d'une pièce, de la ligne d'un mur sans type.
QString LigneMurSansType(int k, const QString& longueur);
// L'avertissement d'un mur sans type (`partie` 0 pour un mur d'une seule partie).
QString MurSansType(int k, const QString& longueur, int partie);
// La désignation, dans la feuille d'une pièce, de la ligne d'un plancher ou d'un plafond dont
// le type n'est pas dans les listes du projet.
QString LigneHorsDesListes(bool plancher, const QString& type);
// L'avertissement qui va avec, pour la pièce `nom` : ce qui ne compte pas et comment le
// donner.
QString HorsDesListes(bool plancher, const QString& type, const QString& nom);
// Une pièce à la perte tapée vient sur un mur : le calcul remplace la perte tapée, mise à
// part, qui lui revient si elle n'est de nouveau sur aucun mur.
QString PerteTapéeRemplacée(const QString& nom, const QString& perteTapée);
} // namespace TextesPertes

// Surface, volume et température de la pièce dans les lignes 12 à 14 de la feuille,
// colonnes 5 à 9, « , » devenue « . ».
void ÉcritValeursDansFeuille(Grille& feuille, const ValeursPièce& valeurs);
// La perméabilité à l'air de la pièce (l'entrée de sa liste, « Perméabilité à l'air :
// Bonne ») dans la ligne 8 de la feuille, colonnes 5 à 9, par son mot (« Bonne »).
void ÉcritPerméabilitéDansFeuille(Grille& feuille, const QString& perméabilité);

// Une pièce dont aucun côté n'est sur un mur ne se calcule pas : sa perte est celle qu'on
// tape dans son dialogue. Quand ses données (`ObjetPièceDonnées`) portent encore une perte
// calculée du temps où elle avait des murs, elle est oubliée : la perte, le volume (que
// seule la hauteur des murs donne, et que seul un calcul écrit : c'est à lui qu'on
// reconnaît la perte calculée) et le débit d'air calculé deviennent vides ; un débit tapé
// (ventilation en saisie manuelle), la perméabilité, la ventilation, le plancher chauffant
// et la surface restent. La grille des propriétés, le dialogue de la pièce, le dessin, le
// résumé « .Pc1 » et l'exportation montrent alors une perte vide, que le dialogue demande
// de taper. Une perte tapée (pas de volume) reste telle quelle. Vrai quand les données
// ont changé.
//
// `perteTapée`, quand elle est donnée, est la perte que la pièce avait tapée avant qu'un
// calcul la remplace (`GardePerteTapée`) : elle revient à la place de la perte calculée, et
// n'est plus gardée à part.
bool OubliePerteCalculée(QString& donnéesPièce, QString* perteTapée = nullptr);

// Une perte tapée n'est jamais perdue quand un calcul la remplace (un mur tracé le long
// d'une pièce qui n'en avait pas) : quand `donnéesPièce` portent une perte tapée (au-dessus
// de 0, sans volume), elle est mise dans `gardée`, hors des données, jusqu'à ce que la pièce
// soit de nouveau sur aucun mur. Une perte calculée ne remplace pas ce qui est déjà gardé.
// Vrai quand une perte tapée vient d'être mise à part (le calcul va la remplacer).
bool GardePerteTapée(const QString& donnéesPièce, QString& gardée);

// La clef d'une pièce parmi les avertissements déjà dits : son contour (unités du plan).
QString ClefDeContour(const QList<QPointF>& contour);

// Le pourcentage de récupération de la ventilation double flux, tel que le paramétrage le
// tient (ligne 7 des valeurs par défaut).
QString PourcentageRécupération(const Paramétrage& paramétrage);
