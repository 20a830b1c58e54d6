#pragma once
// Le calcul des boucles de plancher chauffant (`CalculPlancher`), sans fenêtre : chaque
// tube de boucle du plan, dans l'ordre des objets, est suivi à travers les pièces et donne
// sa feuille de boucle ; les boucles sont résolues (`CalculBoucle` : une température de
// départ commune trouvée sur la boucle de référence, puis le débit de chaque boucle) ; la
// récapitulation et le fichier de remise « BoîteAuxLettresPlanchers.txt » suivent.
//
// L'eau donne à chaque tronçon depuis la température où elle y entre (emission_boucle.h) :
// aucune boucle ne donne plus que son eau ne porte. La récapitulation nomme la pièce qui fixe
// la température de départ et garde chaque pièce au plancher chauffant choisi, avec ses
// déperditions, même quand aucune boucle ne la chauffe (recapitulation.h).
//
// Aucun chiffre ne dépend de l'ordre dans lequel les boucles ont été tracées : la référence
// se choisit sur les pièces et les tronçons (reference_boucles.h), et une boucle dont la
// pièce principale reçoit la chaleur des tronçons d'autres boucles se résout de nouveau
// jusqu'à ce que ces apports s'établissent, toutes les boucles d'une reprise avec les
// apports de la précédente. Une boucle pas encore résolue n'est jamais comptée pour 0 W.
//
// Entrent le plan (avec sa vue : zoom et défilement), le rayon de courbure, la limite de
// température de surface des réglages, la température extérieure corrigée du site, les
// planchers de l'étude (« Planchers.ini »), le catalogue des tubes et les messages ;
// sortent les feuilles, leurs légendes, la récapitulation et le texte de remise.
//
// Une boucle qu'on ne peut pas calculer (tube hors de toute pièce ou qu'on ne peut pas poser
// comme il est tracé, fichier de tubes ou tube absent, plancher introuvable ou incomplet, pas
// de pose inconnu, pas de solution) est dite par un message qui la nomme (son numéro et son
// nom) et par une remarque dans sa feuille ; les autres boucles continuent. Un fait d'une
// pièce ou de l'étude (le plancher d'une pièce qui n'est pas parmi ceux de l'étude, son pas
// de pose, un plancher incomplet, un fichier de tubes ou un tube absent) est vérifié pour
// toutes les boucles avant le calcul et dit en un seul message, qui nomme toutes les boucles
// qu'il arrête ; chaque feuille le garde en remarque. Une boucle arrêtée ne compte pour rien : sa feuille ne montre
// aucun chiffre calculé, les autres boucles ne comptent pas ses tronçons, les totaux des
// émissions de la récapitulation la laissent de côté, et son onglet comme sa ligne de la
// récapitulation et du fichier de remise disent qu'elle n'est pas calculée.
//
// Les pièces traversées dont le dialogue n'a pas été validé (sans déperditions) sont dites
// en un seul message, « Le plancher n'est pas sélectionné », qui nomme les boucles et les
// pièces, après le parcours de toutes les boucles ; une boucle qu'une telle pièce sans type
// de plancher arrête y est dite, et nulle part ailleurs.

#include "core/couleurs.h"
#include "core/grille.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/planchers_ini.h"
#include "floorheating/recapitulation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Messages;
class ModèlePlan;
class Paramétrage;

namespace TextesBoucles {
extern const QString AideRésultats; // « Cliquer sur les onglets pour voir les résultats correspondants. »
extern const QString Récapitulation; // « Récapitulation »
extern const QString FichierRemise;  // « BoîteAuxLettresPlanchers.txt »
// Les deux lignes d'aide de la fenêtre principale remises à la fermeture des résultats.
extern const QString AideFermeture;
} // namespace TextesBoucles

// Nom du fichier de tubes (sans « .txt ») de la matière d'indice 0 à 3 des réglages :
// « Polyéthylène », « Cuivre » (nu ou gainé), « Acier noir » ; vide hors des indices.
QString FichierTubesMatière(int indice);

// La légende de l'onglet d'une boucle : la boucle nommée comme le titre de sa feuille et les
// messages du calcul la nomment, puis sa pièce principale (quand elle en a une et qu'elle ne
// porte pas son nom) et, quand elle n'est pas calculée, « non calculée » :
// « n° 2 (« Boucle 2 ») : Séjour », « n° 3 (« Boucle 3 ») : Chambre 1, non calculée »,
// « n° 11 (« Boucle 11 ») : non calculée ».
QString LégendeOnglet(int numéro, const QString& nom, const QString& pièce, bool calculée);

// Le rayon de courbure (unités du plan) que prend le calcul des boucles : celui du plan, ou,
// tant que la fenêtre de paramétrage ne l'y a pas encore posé, celui des réglages.
double RayonCourbureCalcul(const ModèlePlan& plan, const Paramétrage& paramétrage);

// Les boucles dont la pièce principale reçoit de la chaleur d'autres boucles se résolvent de
// nouveau jusqu'à ce que ces apports s'établissent : aucun ne change de plus d'un demi-watt
// d'une reprise à la suivante (les tronçons les montrent en watts entiers : ils n'y changent
// plus), en `ReprisesApportsMax` reprises au plus ; au-delà, ces boucles ne sont pas
// calculées et un message le dit. Les débits se cherchant au kg/h près, deux reprises
// voisines (les mêmes apports à un demi-watt près une reprise sur deux, chaque débit à
// 1 kg/h près, la même température de départ) peuvent se suivre sans fin : l'une des deux,
// celle où aucune pièce ne reçoit plus qu'elle n'a compté, est gardée, et elle s'établit.
inline constexpr double ÉcartApportsÉtablis = 0.5;
inline constexpr int ReprisesApportsMax = 30;

struct EntréesCalculBoucles {
    const ModèlePlan* plan = nullptr;
    double rayonCourbure = 0;           // unités du plan
    QString températureSolMaximale;     // réglages, °C (« . » décimal) ; vide : pas de limite
    QString températureExtérieure;      // texte de la feuille des déperditions
    QList<EnregistrementPlanchersIni> planchers;
    CatalogueTubes catalogue;
    Couleur couleurInterface = 0xF7EBDD;
    // Chemin du fichier de remise ; vide : il n'est pas écrit.
    QString cheminRemise;
    // Le nombre de reprises au plus pour que les apports des boucles s'établissent.
    int reprisesMax = ReprisesApportsMax;
};

struct RésultatsCalculBoucles {
    bool arrêté = false;           // rien n'est calculé (température extérieure illisible)
    QList<Grille> feuilles;        // une par boucle, dans l'ordre des tubes
    QStringList légendes;          // légende de chaque onglet de boucle (`LégendeOnglet`)
    QList<int> tubes;              // l'objet tube de chaque boucle
    QStringList noms;              // le nom de chaque boucle (son enregistrement)
    QList<bool> résolues;          // la boucle a ses résultats
    Grille récapitulation;
    DépartInstallation départ;     // la température de départ et la pièce qui la fixe
    QByteArray remise;             // contenu du fichier de remise
    bool remiseÉcrite = false;
    QString aide;
};

// Le message qui arrête le calcul quand la température extérieure corrigée du site n'est
// pas un nombre : le site qui n'est pas choisi (température vide), ou la température lue,
// et où le site se choisit.
QString MessageSiteÀChoisir(const QString& températureExtérieure);

// Le calcul entier. `progression` reçoit 100 × D / nombre de boucles avant la boucle D
// (0, 25, 50, 75 pour quatre boucles).
RésultatsCalculBoucles CalculPlancher(const EntréesCalculBoucles& entrées, Messages& messages,
                                      const std::function<void(int)>& progression = {});

// La résolution seule, sur des feuilles déjà remplies (`actives` : feuilles à calculer, dont
// le tube a été parcouru) ; rend les boucles résolues. `tubesPris` reçoit, pour chaque
// feuille, le tube que son diamètre « Automatique » a pris (vide pour une autre). Les
// messages nomment chaque boucle par son numéro et son nom (`noms`). `départ` reçoit la
// température de départ et la pièce dont les boucles l'ont fixée (sans pièce quand ces
// boucles ne sont pas calculées).
QList<bool> CalculBoucle(QList<Grille>& feuilles, const QList<bool>& actives, const EntréesCalculBoucles& entrées,
                         Messages& messages, QStringList* tubesPris = nullptr, const QStringList& noms = {},
                         DépartInstallation* départ = nullptr);
